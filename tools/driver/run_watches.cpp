/*
 * Watches a stage as it is played and gathers what a campaign run reports: enemies that pop up
 * inside the view, enemies that leave alive, and how the boss fight goes. The watches are polled:
 * each Look compares the present scene with what earlier looks stored, so they rely on being
 * called regularly throughout play. BossWatch gets the boss afresh from FindBoss at each look,
 * takes pictures as phases pass, and hands over its figures in Report.
 */
#include "driver/run_watches.h"

#include <algorithm>

#include <fmt/format.h>

#include "bosses/mission_boss.h"
#include "bosses/raid_boss.h"
#include "bosses/stage1_boss.h"
#include "bosses/stage_boss.h"
#include "core/game_mnger.h"
#include "core/layers.h"
#include "core/stage_rules.h"
#include "enemies/enemy.h"
#include "enemies/enemy_move.h"
#include "enemies/enemy_waves.h"
#include "platform/engine/game_time.h"
#include "platform/ui/slider.h"

namespace {

// The boss in play, whichever kind it is, once it has come on: its bar, the HP at which its fight
// is won, and the shares of its HP at which a phase has begun and is worth a picture.
struct BossInPlay {
  // Borrowed from the boss and good only for the look that found it. FindBoss never returns a
  // result without one.
  const Slider* bar = nullptr;
  // In HP, not a share, unlike the first member of each phase.
  float beatenAt = 0;
  std::vector<std::pair<float, const char*>> phases;
};

// The kinds are tried in turn and the first live boss with a bar is returned. The phase names end
// up in file names and mark which pictures are taken, so they must differ within one boss.
std::optional<BossInPlay> FindBoss() {
  if (!GM->OBJ_tempCurrentLevel) {
    return std::nullopt;
  }
  const Object& level = *GM->OBJ_tempCurrentLevel;
  for (const StageBoss* boss : level.FindAll<StageBoss>()) {
    if (boss->IsLive() && boss->hpSlider) {
      const float page = boss->Table().pageShare;
      // The page picture waits until HP is 5 % of the maximum below the page's share: with a share
      // of 0.5, it falls due at 0.45.
      return BossInPlay{boss->hpSlider.Get(), 0, {{0.97f, "open"}, {page - 0.05f, "page"}}};
    }
  }
  for (const EnemyBoss01_level1* boss : level.FindAll<EnemyBoss01_level1>()) {
    if (boss->IsLive() && boss->hpSlider) {
      return BossInPlay{boss->hpSlider.Get(), boss->NUM_bossTargetHp, {{0.97f, "open"}}};
    }
  }
  for (const EnemyBossMode_01* boss : level.FindAll<EnemyBossMode_01>()) {
    if (boss->IsLive() && boss->slider_bossHp) {
      return BossInPlay{boss->slider_bossHp.Get(), 0, {{0.97f, "open"}, {0.5f, "half"}}};
    }
  }
  for (const EnemyBossRaid_01* boss : level.FindAll<EnemyBossRaid_01>()) {
    // The raid boss counts as arrived only once its AttackPhase has left 0, so the fight's time
    // does not start earlier.
    if (boss->IsLive() && boss->hpSlider && boss->AttackPhase > 0) {
      return BossInPlay{boss->hpSlider.Get(),
                        0,
                        {{0.95f, "band1"},
                         {0.85f, "band2"},
                         {0.75f, "band3"},
                         {0.6f, "band4"},
                         {0.3f, "band5"},
                         {0.1f, "band6"}}};
    }
  }
  return std::nullopt;
}

}  // namespace

// A collider that merely touches the edge of the view counts, in contrast to PopInWatch, which
// wants the whole body inside.
bool EnemyInView() {
  const Rect view = Camera::View();
  for (const Layer layer : {kEnemyLayer, kSawLayer, kMineLayer, kAirplaneObjLayer}) {
    for (const Collider* collider : Physics::OnLayer(layer)) {
      const Rect bounds = collider->Bounds();
      if (bounds.max.y >= view.min.y && bounds.min.y <= view.max.y && bounds.max.x >= view.min.x &&
          bounds.min.x <= view.max.x) {
        return true;
      }
    }
  }
  return false;
}

// Needs a level in place, as the pointer is followed without a test.
bool StageHasABoss() {
  for (const SetActiveEnemyGroup* group :
       GM->OBJ_tempCurrentLevel->FindAll<SetActiveEnemyGroup>()) {
    if (group->OK_boss) {
      return true;
    }
  }
  return false;
}

void PopInWatch::Look() {
  const Rect view = Camera::View();
  for (const Layer layer : {kEnemyLayer, kSawLayer, kMineLayer, kAirplaneObjLayer}) {
    for (const Collider* collider : Physics::OnLayer(layer)) {
      const EnemyMove* member = collider->object->FindInParents<EnemyMove>();
      // The insert comes last on purpose: only members of a group are recorded, and each is judged
      // once, at the first look that finds it. Later colliders of the same member are skipped.
      if (member == nullptr || member->object->FindInParents<SetActiveEnemyGroup>() == nullptr ||
          !seen_.insert(member->object).second) {
        continue;
      }
      // A sliver at the edge is how a craft flies in; a body wholly inside has popped up.
      const Rect bounds = collider->Bounds();
      if (bounds.min.y > view.min.y && bounds.max.y < view.max.y && bounds.min.x > view.min.x &&
          bounds.max.x < view.max.x) {
        ++popped;
      }
    }
  }
}

void EscapeWatch::Look(double playSeconds) {
  std::map<const Object*, Seen> now;
  for (const Collider* collider : Physics::OnLayer(kEnemyLayer)) {
    const Enemy* enemy = collider->object->TryGet<Enemy>();
    const EnemyMove* member = collider->object->FindInParents<EnemyMove>();
    if (enemy != nullptr && member != nullptr && !enemy->OK_boss && enemy->hpSlider) {
      const std::string& name = member->OBJ_Enemy.Name();
      // Keeps the part after the last '/'; a name without one stays whole, as npos + 1 is 0.
      now[collider->object] = {name.substr(name.rfind('/') + 1), Vec2(collider->object->Position()),
                               enemy->hpSlider->Value()};
    }
  }
  // Enemies gone that the player did not destroy: 12 gone with 9 by the player leaves 3. A missing
  // object alone proves no escape, so the list is searched only when this number has risen since
  // the last look.
  const int left = GM->NUM_destroyEnemies - GM->NUM_PlayerDestroyEnemies;
  if (left > leftBefore_) {
    for (const auto& [object, seen] : seen_) {
      if (!now.contains(object) && seen.hp > 0) {
        escapes.push_back({seen.enemy, playSeconds, seen.position});
      }
    }
  }
  leftBefore_ = left;
  // Replaced only after the comparison, which needs the enemies of the look before; an escape is
  // therefore reported at its last seen position.
  seen_ = std::move(now);
}

void BossWatch::Look(double start) {
  // Once the boss is beaten nothing is updated any more, so the figures stay as they were at that
  // moment.
  if (beaten_ || Time::Frame() % kFramesPerLook != 0) {
    return;
  }
  const std::optional<BossInPlay> boss = FindBoss();
  if (!boss) {
    return;
  }
  const double now = Time::RealNow();
  if (!arrived_) {
    arrived_ = now;
    arrivedInPlay_ = now - start;
    // Taken once, on arrival, so it shows what the way to the boss cost the fighter. HP below zero
    // counts as zero.
    fighterHpPercent_ =
        PercentOf(std::max(0.0f, GM->Slider_playerHp->Value()), GM->Slider_playerHp->Max());
  }
  const float max = boss->bar->Max();
  const float hp = boss->bar->Value();
  hpPercent_ = PercentOf(hp, max);
  // Comes before the pictures, so those still waiting when the boss falls are not taken.
  if (hp <= boss->beatenAt) {
    beaten_ = now;
    return;
  }
  if (shots_.empty()) {
    return;
  }
  if (!entryShot_ && now - *arrived_ >= kEntryShotAfter) {
    entryShot_ = true;
    Picture("entry");
  }
  for (const auto& [share, phase] : boss->phases) {
    // One look can pass several shares: a raid boss at 700 of 1000 HP is below 0.95, 0.85 and
    // 0.75, and all three are queued. The insert keeps a phase from being queued again at later
    // looks.
    if (hp <= share * max && taken_.insert(phase).second) {
      dueShots_.emplace_back(now + kPhaseShotAfter, phase);
    }
  }
  // The predicate takes the picture itself and then drops the entry, so each due picture is taken
  // once.
  std::erase_if(dueShots_, [&](const auto& due) {
    if (now < due.first) {
      return false;
    }
    Picture(due.second);
    return true;
  });
}

// Leaves the result untouched when no boss has arrived.
void BossWatch::Report(CampaignResult& result) const {
  if (arrived_) {
    result.bossArrived = arrivedInPlay_;
    result.bossHpPercent = hpPercent_;
    result.fighterHpAtBoss = fighterHpPercent_;
    if (beaten_) {
      result.bossSeconds = *beaten_ - *arrived_;
      // Set to 0 because a boss can be beaten with HP left, when its beatenAt is above zero.
      result.bossHpPercent = 0;
    }
  }
}

void BossWatch::Picture(std::string_view phase) {
  simulation_.Screenshot(shots_ / fmt::format("{}_{}.png", name_, phase));
}
