#include "driver/autopilot.h"

#include <algorithm>
#include <cmath>

#include "core/bombs.h"
#include "core/game_mnger.h"
#include "core/layers.h"
#include "driver/hub_fields.h"
#include "driver/script.h"
#include "enemies/enemy.h"
#include "platform/render/line.h"
#include "platform/ui/canvas.h"

namespace {

// What harms the fighter, and what it is glad to meet.
const Layer kHarmful[] = {kEnemyBulletLayer, kEnemyMissileLayer, kRocketLayer, kRocketLaserLayer,
                          kEnemyLayer,       kSawLayer,          kMineLayer};
const Layer kWelcome[] = {kCoinLayer, kShieldItemLayer, kHpItemLayer, kBombItemLayer,
                          kPowerItemLayer};

// A player reacts about ten times a second, and a finger crosses the screen in about half of one.
constexpr int kFramesPerDecision = 6;
constexpr float kFingerSpeed = 3000;  // canvas units a second
constexpr float kFighterReach = 14;   // world units a second that it is asked to cover at most

// How fast the fighter's shots fly, in world units a second, for leading a target.
constexpr float kShotSpeed = 22;

// Where the fighter likes to wait: low on the screen, in the middle.
constexpr Vec2 kHome{0, -3.5f};

// How long a rocket strike's lane stays dangerous after its warning shows.
constexpr double kStrikeSeconds = 3.6;

// How far ahead a threat is followed, in seconds.
constexpr float kLookAhead[] = {0, 0.08f, 0.16f, 0.25f, 0.35f, 0.5f};

// A threat's size when its collider is a box.
float RadiusOf(const Collider& collider) {
  if (collider.radius > 0) {
    return collider.radius *
           std::max(collider.object->WorldScale().x, collider.object->WorldScale().y);
  }
  const Rect bounds = collider.Bounds();
  return 0.5f * std::min(bounds.Size().x, bounds.Size().y);
}

Vec2 VelocityOf(const Collider& collider) {
  const Body* body = collider.object->FindInParents<Body>();
  return body != nullptr ? body->velocity : Vec2(0);
}

Object* Fighter() {
  return GM != nullptr && GM->OBJ_Player && GM->OBJ_Player->IsActive() ? GM->OBJ_Player.Get()
                                                                       : nullptr;
}

}  // namespace

void Autopilot::Fly(double seconds) {
  const double end = Time::RealNow() + seconds;
  while (Time::RealNow() < end && StateName() == "Gameplay") {
    if (Object* fighter = Fighter(); fighter != nullptr && steers) {
      const Vec2 position = Vec2(fighter->Position());
      if (--framesToDecision_ <= 0) {
        framesToDecision_ = kFramesPerDecision;
        Look();
        const Collider* body = fighter->TryGet<Collider>();
        const float radius = body != nullptr ? RadiusOf(*body) : 0.3f;
        target_ = ChooseTarget(position, radius);
        if (usesItems && dodges) {
          UseItems(Danger(position, target_, radius));
        }
      }
      Steer(position, target_);
    }
    if (beforeStep) {
      beforeStep();
    }
    simulation_.Step();
  }
  if (finger_) {
    simulation_.Release();
    finger_.reset();
    simulation_.Step();
  }
}

void Autopilot::Look() {
  threats_.clear();
  enemies_.clear();
  pickups_.clear();
  const Rect view = Camera::View();
  for (const Layer layer : kHarmful) {
    for (const Collider* collider : Physics::OnLayer(layer)) {
      const Rect bounds = collider->Bounds();
      if (bounds.max.y < view.min.y || bounds.min.y > view.max.y) {
        continue;
      }
      // Shots that fly through a shielded enemy show that it cannot be hurt yet: its gates come
      // first.
      const Enemy* enemy = collider->object->FindInParents<Enemy>();
      if (collider->GetLayer() == kEnemyLayer && (enemy == nullptr || !enemy->OK_shield)) {
        enemies_.push_back({bounds.Centre(), VelocityOf(*collider)});
      }
      if (collider->radius > 0) {
        threats_.push_back({bounds.Centre(), VelocityOf(*collider), RadiusOf(*collider)});
      } else {
        // A box is kept off by its whole outline: a long hull reaches far beyond a circle.
        threats_.push_back({bounds.Centre(), VelocityOf(*collider), 0, 0.5f * bounds.Size()});
      }
    }
  }
  // A rocket strike shows its lane before it fires: the lane is to be left until the strike has
  // passed, which a player remembers from the moment the warning came up.
  const double now = Time::Now();
  std::map<const Object*, double> stillShown;
  for (const Ref<Object>& strike : FindWithTag(kRocketTag)) {
    if (!strike || !strike->IsActive() || strike->Parent() == nullptr ||
        strike->Parent()->tag == kRocketTag) {
      continue;
    }
    const auto seen = strikesSeen_.find(strike.Get());
    const double since = seen != strikesSeen_.end() ? seen->second : now;
    stillShown[strike.Get()] = since;
    if (now - since > kStrikeSeconds) {
      continue;
    }
    constexpr float kLaneHalfWidth = 0.9f;
    float y = view.min.y;
    while (y <= view.max.y) {
      threats_.push_back({Vec2(strike->Position().x, y), Vec2(0), kLaneHalfWidth});
      y += kLaneHalfWidth;
    }
  }
  strikesSeen_ = std::move(stillShown);

  // Beams and the sight lines that come before them are drawn lines, not bodies: the pilot
  // keeps off the whole of each one it sees.
  for (const Ref<Object>& craft : FindWithTag(kEnemyTag)) {
    if (!craft || !craft->IsActive()) {
      continue;
    }
    for (const Line* line : craft->FindAll<Line>()) {
      if (!line->object->IsActive() || !line->IsEnabled() || line->points.size() < 2 ||
          dynamic_cast<const Trail*>(line) != nullptr) {
        continue;
      }
      constexpr float kSpacing = 0.5f;
      const float radius = 0.5f * std::max(line->thickness.from, line->thickness.to) + 0.25f;
      for (std::size_t i = 0; i + 1 < line->points.size(); ++i) {
        const Vec2 from(line->points[i]);
        const Vec2 to(line->points[i + 1]);
        const int steps = static_cast<int>(glm::length(to - from) / kSpacing) + 1;
        for (int step = 0; step <= steps; ++step) {
          const Vec2 point = glm::mix(from, to, static_cast<float>(step) / steps);
          if (view.Contains(point)) {
            threats_.push_back({point, Vec2(0), radius});
          }
        }
      }
    }
  }
  for (const Layer layer : kWelcome) {
    for (const Collider* collider : Physics::OnLayer(layer)) {
      pickups_.push_back(collider->Bounds().Centre());
    }
  }
}

Vec2 Autopilot::ChooseTarget(Vec2 fighter, float fighterRadius) const {
  const Rect view = Camera::View();
  const Vec2 low = view.min + Vec2(0.6f, 0.6f);
  const Vec2 high{view.max.x - 0.6f, view.min.y + 0.7f * view.Size().y};

  // The enemy to line up under: the lowest one that is still above the fighter, led by where
  // it will be when the shots get there.
  const Prey* lowest = nullptr;
  for (const Prey& enemy : enemies_) {
    if (enemy.position.y > fighter.y + 1 && (!lowest || enemy.position.y < lowest->position.y)) {
      lowest = &enemy;
    }
  }
  std::optional<Vec2> prey;
  if (lowest != nullptr) {
    prey = lowest->position + lowest->velocity * ((lowest->position.y - fighter.y) / kShotSpeed);
  }

  Vec2 best = fighter;
  float bestCost = std::numeric_limits<float>::max();
  constexpr int kRings = 5;
  constexpr int kSpokes = 16;
  constexpr float kStep = 0.55f;
  for (int ring = 0; ring <= kRings; ++ring) {
    for (int spoke = 0; spoke < (ring == 0 ? 1 : kSpokes); ++spoke) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(spoke) / kSpokes;
      const Vec2 candidate = glm::clamp(
          fighter + static_cast<float>(ring) * kStep * Vec2(std::cos(angle), std::sin(angle)), low,
          high);
      float cost = dodges ? Danger(fighter, candidate, fighterRadius) : 0;
      cost += 0.02f * glm::dot(candidate - kHome, candidate - kHome);
      cost += 0.03f * glm::length(candidate - fighter);
      if (prey) {
        cost += 0.25f * std::abs(candidate.x - prey->x);
      }
      for (const Vec2 pickup : pickups_) {
        cost -= 2.0f / (1 + glm::length(candidate - pickup));
      }
      if (cost < bestCost) {
        bestCost = cost;
        best = candidate;
      }
    }
  }
  return best;
}

// The fighter glides from `from` to `to`; each threat flies straight on.
float Autopilot::Danger(Vec2 from, Vec2 to, float fighterRadius) const {
  const float travel = glm::length(to - from) / kFighterReach;
  float danger = 0;
  for (const Threat& threat : threats_) {
    for (const float ahead : kLookAhead) {
      const Vec2 fighter = travel > 0 ? glm::mix(from, to, std::min(ahead / travel, 1.0f)) : to;
      const Vec2 outside = glm::max(
          glm::abs(threat.position + threat.velocity * ahead - fighter) - threat.extent, Vec2(0));
      const float gap = glm::length(outside) - threat.radius - fighterRadius;
      if (gap < 0.9f) {
        danger += (gap < 0.15f ? 60.0f : 6.0f) / (1 + 4 * ahead);
      }
    }
  }
  return danger;
}

void Autopilot::UseItems(float danger) {
  Bombs* items = GM->bombs;
  if (items == nullptr) {
    return;
  }
  // A body within reach now, or within a moment wherever the fighter goes: only a bomb helps.
  constexpr float kHopeless = 60;
  if (danger >= kHopeless && GM->NUM_bombItem > 0 &&
      items->BombSlider->Value() >= items->BombSlider->Max()) {
    Press(*items->BTN_bomb);
  } else if (!enemies_.empty() && items->SkillSlider->Value() >= items->SkillSlider->Max()) {
    Press(*items->BTN_skill);
  }
}

void Autopilot::Press(Button& button) {
  const Vec2 point = Vec2(button.object->Position()) / Canvas::kWorldUnitsPerUnit;
  if (!button.IsLive() || !button.IsInteractable() || TouchRouter::TouchableAt(point) != &button) {
    return;
  }
  if (finger_) {
    simulation_.Release();
    finger_.reset();
    simulation_.Step();
  }
  simulation_.TapAt(point);
}

void Autopilot::Steer(Vec2 fighter, Vec2 target) {
  const Vec2 fighterOnCanvas = Camera::WorldToCanvas(Vec3(fighter, 0));
  if (!finger_) {
    // Put the finger down a little below the fighter, where it does not hide it.
    finger_ = glm::clamp(fighterOnCanvas - Vec2(0, 240), kCanvasRect.min + Vec2(60),
                         kCanvasRect.max - Vec2(60));
    simulation_.Press(*finger_);
    return;
  }
  const bool followsFinger = GM->NUM_controlFinger != 0;
  Vec2 wanted;
  if (followsFinger) {
    wanted = Camera::WorldToCanvas(Vec3(target - Vec2(0, 1), 0));
  } else {
    wanted = *finger_ + Camera::WorldToCanvas(Vec3(target, 0)) - fighterOnCanvas;
  }
  const Vec2 move = wanted - *finger_;
  const float most = kFingerSpeed * Time::kStep;
  const Vec2 next =
      *finger_ + (glm::length(move) > most ? move * (most / glm::length(move)) : move);
  if (!kCanvasRect.Contains(next)) {
    // Out of room: lift the finger and put it down again elsewhere, as a thumb would.
    simulation_.Release();
    finger_.reset();
    return;
  }
  finger_ = next;
  simulation_.MoveTo(next);
}

namespace {

void FlyCommand(Simulation& simulation, Words& words) {
  Autopilot(simulation).Fly(words.NumberOr(600));
}

const Command kFly{"fly", Command::Needs::Game, FlyCommand};

}  // namespace
