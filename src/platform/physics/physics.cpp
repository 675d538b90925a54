/*
 * Moves bodies, finds overlapping colliders and reports enter, stay and exit to components. Step
 * works in a fixed order: bodies move, colliders are sorted into one group per layer, groups of
 * paired layers are tested, and contacts not renewed this frame become exits. Results are queued
 * as events and reported last, so callbacks cannot disturb the walks over groups and contacts.
 * Spell numbers tie contacts and events to one period of a collider's life on a layer.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "platform/content/binder.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"

namespace {

// The scene's table of the layers that meet: <pair layer="Player" with="Coin Enemy"/>.
class CollisionTable : public Component {
 public:
  void Bind(Binder& bind) override {
    bind.Each("pair", [](Binder& row) {
      Layer layer;
      std::vector<Layer> others;
      row.Required("layer", layer);
      row.Required("with", others);
      // A row for Player with Coin and Enemy makes two pairs; Coin and Enemy do not meet through
      // it.
      for (const Layer other : others) {
        Engine::Current().physics.Pair(layer, other);
      }
    });
  }
};

// Looks back along this step's travel, in strides too short for either shape to fall between.
std::optional<Vec2> OverlapOnTheWay(Shape first, const Shape& second, Vec2 travel) {
  constexpr float kMostStrides = 32;
  const float stride = first.Thickness() + second.Thickness();
  // A travel of 10 with a stride of 3 gives 4 strides of 2.5, of which the first 3 are tested; the
  // starting point is left out. No travel means no test. The cap bounds the cost of very fast
  // movement.
  const float strides = std::min(std::ceil(glm::length(travel) / stride), kMostStrides);
  for (int taken = 1; taken < static_cast<int>(strides); ++taken) {
    first.centre -= travel / strides;
    if (const std::optional<Vec2> normal = Overlap(first, second)) {
      return normal;
    }
  }
  return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(CollisionTable);

void Physics::Pair(Layer first, Layer second) {
  // Ordered, so that naming two layers either way round gives the same entry and they are tested
  // once.
  const std::pair pair{std::min(first.Number(), second.Number()),
                       std::max(first.Number(), second.Number())};
  if (std::ranges::count(pairs_, pair) == 0) {
    pairs_.push_back(pair);
    // Layers are used as indices, so the groups must reach the higher number of the pair.
    groups_.resize(std::max<std::size_t>(groups_.size(), pair.second + 1));
  }
}

void Physics::Enlist(Body& body) {
  if (!std::exchange(body.listed_, true)) {
    bodies_.emplace_back(&body);
  }
}

void Physics::Enlist(Collider& collider) {
  // Done even if the collider is still listed, because one disabled and enabled again between
  // steps must not keep its old contacts.
  BeginSpell(collider);
  if (!std::exchange(collider.listed_, true)) {
    colliders_.emplace_back(&collider);
  }
}

void Physics::BeginSpell(Collider& collider) {
  // Numbers only rise, so an earlier spell of the same collider is never mistaken for this one.
  collider.spell_ = ++lastSpell_;
  collider.spellLayer_ = collider.GetLayer();
  collider.contacts_.clear();
}

void Physics::Step() {
  // Without game time the contacts stay as they are: no stays, and no exits for want of renewal.
  if (Time::Delta() <= 0) {
    return;
  }
  MoveBodies();
  PlaceColliders();
  events_.clear();
  for (const auto& [first, second] : pairs_) {
    // The smaller group drives the outer loop, which leaves the long, simple scan to the inner
    // one.
    const bool fewerFirst = groups_[first].bounds.size() <= groups_[second].bounds.size();
    Test(groups_[fewerFirst ? first : second], groups_[fewerFirst ? second : first]);
  }
  FindExits();
  for (const Event& event : events_) {
    Report(event);
  }
}

void Physics::MoveBodies() {
  std::erase_if(bodies_,
                [](Body* body) { return body == nullptr || !(body->listed_ = body->IsLive()); });
  for (Body* body : bodies_) {
    if (body->velocity != Vec2(0)) {
      body->object->SetPosition(body->object->Position() + Vec3(body->velocity * Time::Delta(), 0));
    }
  }
}

void Physics::PlaceColliders() {
  std::erase_if(colliders_, [](Collider* collider) {
    return collider == nullptr || !(collider->listed_ = collider->IsLive());
  });
  for (Group& group : groups_) {
    group.bounds.clear();
    group.members.clear();
  }
  for (Collider* collider : colliders_) {
    // A change of layer starts a new spell, which drops the contacts made on the old layer.
    if (collider->spellLayer_ != collider->GetLayer()) {
      BeginSpell(*collider);
    }
    // A number beyond the groups belongs to no pair, so there is nothing to test.
    if (collider->GetLayer().Number() >= std::ssize(groups_)) {
      continue;
    }
    const Shape shape = Shape::Of(*collider);
    const Vec2 travel = collider->body_ ? collider->body_->velocity * Time::Delta() : Vec2(0);
    const Rect now = shape.Bounds();
    Group& group = groups_[collider->GetLayer().Number()];
    // The bounds are stretched back over the travel, so a fast collider is not ruled out early.
    // From 4 to 5 on an axis after a travel of 3, they become 1 to 5.
    group.bounds.push_back(
        {glm::min(now.min, now.min - travel), glm::max(now.max, now.max - travel)});
    group.members.push_back({collider, shape, travel});
  }
}

void Physics::Test(const Group& few, const Group& many) {
  for (std::size_t one = 0; one < few.bounds.size(); ++one) {
    const Rect bounds = few.bounds[one];
    // Within one group the scan starts after `one`, so no collider meets itself and no pair comes
    // up twice.
    for (std::size_t other = &few == &many ? one + 1 : 0; other < many.bounds.size(); ++other) {
      // Without branches: nearly every pair fails, and on an unpredictable side.
      const Rect& candidate = many.bounds[other];
      // A positive gap on either axis means apart: 0 to 2 against 3 to 5 gives 1. Touching bounds
      // go on to the exact test.
      const Vec2 gap = glm::max(candidate.min - bounds.max, bounds.min - candidate.max);
      if (std::max(gap.x, gap.y) <= 0) {
        Test(few.members[one], many.members[other]);
      }
    }
  }
}

void Physics::Test(const Placed& first, const Placed& second) {
  // The contact is kept by the younger collider: a bullet has few, the play area thousands.
  if (first.collider->spell_ < second.collider->spell_) {
    Test(second, first);
    return;
  }
  Collider& keeper = *first.collider;
  Collider& other = *second.collider;
  // Looked up by spell and not by collider, so a contact with an earlier spell of the other does
  // not count as known.
  const auto contact =
      std::ranges::find(keeper.contacts_, other.spell_, &Collider::Contact::otherSpell);
  const bool known = contact != keeper.contacts_.end();
  std::optional<Vec2> normal = Overlap(first.shape, second.shape);
  // Only a new pair is searched along the way. A known one that is now apart must get its exit,
  // not be renewed by where it has been.
  if (!normal && !known) {
    // The difference of the travels treats the second shape as standing still.
    normal = OverlapOnTheWay(first.shape, second.shape, first.travel - second.travel);
  }
  if (!normal) {
    return;
  }
  if (known) {
    contact->frame = Time::Frame();
  } else {
    keeper.contacts_.push_back({&other, other.spell_, Time::Frame()});
  }
  events_.push_back(
      {&keeper, &other, keeper.spell_, other.spell_, *normal, known ? Phase::Stay : Phase::Enter});
}

void Physics::FindExits() {
  for (Collider* keeper : colliders_) {
    std::erase_if(keeper->contacts_, [&](const Collider::Contact& contact) {
      const bool over = contact.frame != Time::Frame();
      // If the other collider is gone, the contact is dropped with no event.
      if (over && contact.other) {
        events_.push_back(
            {keeper, contact.other, keeper->spell_, contact.otherSpell, {}, Phase::Exit});
      }
      return over;
    });
  }
}

void Physics::Report(const Event& event) {
  const auto unchanged = [](const Collider& collider, std::uint64_t spell) {
    return collider.spell_ == spell && collider.spellLayer_ == collider.GetLayer();
  };
  // An earlier callback in the same step may have disabled a collider or changed its layer, so
  // both are checked again just before the report.
  if (unchanged(*event.first, event.firstSpell) && unchanged(*event.second, event.secondSpell)) {
    Tell(*event.first, *event.second, -event.normal, event.phase);
    Tell(*event.second, *event.first, event.normal, event.phase);
  }
}

void Physics::Tell(Collider& listener, Collider& other, Vec2 normal, Phase phase) {
  // Indexed by the phase, so the order here must match the values of Phase.
  static constexpr std::array kTriggers = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                           &Component::OnTriggerExit};
  const auto tellAllOn = [&](const Object& object) {
    // By index, because a callback may add a component.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0; index < object.Components().size(); ++index) {
      Component& component = *object.Components()[index];
      if (!component.IsEnabled()) {
        continue;
      }
      if (!listener.solid || !other.solid) {
        (component.*kTriggers[static_cast<int>(phase)])(other);
      } else if (phase == Phase::Enter) {
        component.OnCollisionEnter(other, normal);
      } else if (phase == Phase::Stay) {
        component.OnCollisionStay(other, normal);
      } else {
        component.OnCollisionExit(other);
      }
    }
  };
  tellAllOn(*listener.object);
  // A body on the collider's own object has been told already.
  if (listener.body_ && listener.body_->object != listener.object) {
    tellAllOn(*listener.body_->object);
  }
}

std::vector<Collider*> Physics::OnLayer(Layer layer) {
  std::vector<Collider*> found;
  for (Collider* collider : Engine::Current().physics.colliders_) {
    // The list is pruned only in a step, so it can still hold null or dead colliders between
    // steps.
    if (collider != nullptr && collider->IsLive() && collider->GetLayer() == layer) {
      found.push_back(collider);
    }
  }
  return found;
}

std::vector<RayHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                        const std::vector<Layer>& layers) {
  // The direction is normalized, so its length does not affect the reach.
  const Vec2 end = origin + Vec2(Normalized(Vec3(direction, 0))) * distance;
  std::vector<RayHit> hits;
  for (const Layer layer : layers) {
    for (Collider* collider : OnLayer(layer)) {
      if (const std::optional<ShapeHit> hit = CastAt(Shape::Of(*collider), origin, end)) {
        // A hit at fraction 0.25 of a distance of 8 is reported at distance 2.
        hits.push_back({collider, glm::mix(origin, end, hit->fraction), hit->normal,
                        hit->fraction * distance});
      }
    }
  }
  // Stable, so hits at equal distance keep the order of the given layers.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance,
                                       const std::vector<Layer>& layers) {
  const std::vector<RayHit> hits = RaycastAll(origin, direction, distance, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}
