#include "modes/bomb_waves.h"

#include <algorithm>

#include "enemies/enemy_waves.h"
#include "modes/endless_rules.h"
#include "platform/engine/game_time.h"

REGISTER_COMPONENT(BombWaves);

namespace {

// Long enough for the slowest bomber of a minute to have crossed the field.
constexpr double kStragglerSeconds = 180;

// Whether any wave of the minute still holds a member, launched or not.
bool HasMembers(const Object& minute) {
  for (const auto& tier : minute.Children()) {
    for (const auto& wave : tier->Children()) {
      if (wave->ChildCount() > 0) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void BombWaves::Bind(Binder& bind) {
  BIND(OBJ_minute);
}

void BombWaves::OnStart() {
  StartRoutine(&BombWaves::Minutes);
}

Routine BombWaves::Minutes() {
  const double start = Time::Now();
  Place(0, 0);
  for (int minute = 1;; ++minute) {
    // The coming minute is placed while the one before it is flown.
    Place(minute, BombMinuteStart(minute) - (Time::Now() - start));
    const double wait = BombMinuteStart(minute) - (Time::Now() - start);
    if (wait > 0) {
      co_await WaitForSeconds(static_cast<float>(wait));
    }
    RemovePassed();
  }
}

void BombWaves::Place(int minute, double startsIn) {
  Object* placed = OBJ_minute.InstantiateInactive(object);
  const int tier = BombMinuteTier(minute);
  const double pace = BombMinuteLength(minute) / BombMinuteLength(0);
  Object* waves = placed->Child(tier);
  for (const auto& wave : waves->Children()) {
    if (auto* group = wave->TryGet<SetActiveEnemyGroup>()) {
      group->StartTime = static_cast<float>(startsIn + group->StartTime * pace);
    }
  }
  // The other tiers are never shown, so they make no enemies.
  for (int other = placed->ChildCount() - 1; other >= 0; --other) {
    if (other != tier) {
      Destroy(placed->Child(other));
    }
  }
  waves->Show();
  placed->Show();
  placed_.push_back(
      {placed, Time::Now() + startsIn + BombMinuteLength(minute) + kStragglerSeconds});
}

void BombWaves::RemovePassed() {
  const double now = Time::Now();
  std::erase_if(placed_, [now](const Placed& placed) {
    if (!placed.minute) {
      return true;
    }
    if (HasMembers(*placed.minute) && now < placed.removeBy) {
      return false;
    }
    Destroy(placed.minute);
    return true;
  });
}
