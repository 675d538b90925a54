/*
 * Drops rockets on an endless timetable taken from the endless rules. OnStart begins one routine
 * that walks the strikes in order, waits for each moment and hands the rocket to Launch. Launch
 * also clears away old rockets, so cleanup happens only when a new one comes.
 */
#include "modes/rocket_strikes.h"

#include "modes/endless_rules.h"
#include "platform/engine/game_time.h"

REGISTER_COMPONENT(RocketStrikes);

namespace {

// A strike's warning, rocket and fade are over well within this.
constexpr float kStrikeSeconds = 10;

}  // namespace

void RocketStrikes::Bind(Binder& bind) {
  BIND(OBJ_rocket, OBJ_rocketTracking, OBJ_rocketLaser);
}

void RocketStrikes::OnStart() {
  StartRoutine(&RocketStrikes::Strikes);
}

Routine RocketStrikes::Strikes() {
  start_ = Time::Now();
  for (int strike = 0;; ++strike) {
    const double at = RocketStrikeTime(strike);
    for (const RocketStrike& next : RocketStrikesAt(strike)) {
      // Each wait is measured from start_, not from the previous rocket, so late frames do not add
      // up; an overdue rocket launches at once.
      const double wait = at + next.delay - (Time::Now() - start_);
      if (wait > 0) {
        co_await WaitForSeconds(static_cast<float>(wait));
      }
      Launch(next);
    }
  }
}

void RocketStrikes::Launch(const RocketStrike& next) {
  const double now = Time::Now();
  // Launch order keeps the oldest strike in front, so the loop can stop at the first one still
  // young.
  while (!falling_.empty() && falling_.front().second + kStrikeSeconds < now) {
    Destroy(falling_.front().first);
    falling_.pop_front();
  }
  const Template& source = next.kind == RocketStrike::Laser      ? OBJ_rocketLaser
                           : next.kind == RocketStrike::Tracking ? OBJ_rocketTracking
                                                                 : OBJ_rocket;
  Object* strike = source.InstantiateInactive(object);
  strike->localPosition = {next.x, next.y, 0};
  strike->Show();
  falling_.emplace_back(strike, now);
}
