/*
 * Computes energy regeneration and countdown texts from plain numbers, with no clock or stored
 * state of its own. EnergyCatchUp settles a whole absence at once, while EnergyTick advances one
 * second.
 */
#include "rewards/clock_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// With energy 10, timer 30 and 250 seconds away, two units come whole; the other 70 seconds
// overrun the timer by 40, so a third comes and 50 seconds remain. A negative span lengthens the
// wait instead.
EnergyState EnergyCatchUp(EnergyState state, int cap, double elapsedSeconds) {
  const auto units = static_cast<std::int64_t>(elapsedSeconds / kEnergySecondsPerUnit);
  if (units > 0 && state.energy < cap) {
    state.energy = static_cast<int>(std::min<std::int64_t>(state.energy + units, cap));
  }
  if (state.energy < cap) {
    const auto whole = static_cast<std::int64_t>(elapsedSeconds);
    const std::int64_t part = whole > kEnergySecondsPerUnit ? whole % kEnergySecondsPerUnit : whole;
    // Clamped so that a huge span still fits an int.
    auto countdown = static_cast<int>(
        std::clamp<std::int64_t>(state.timer - part, -1'000'000'000, 1'000'000'000));
    if (countdown <= 0) {
      ++state.energy;
      countdown += kEnergySecondsPerUnit;
    }
    state.timer = countdown;
  }
  return state;
}

EnergyState EnergyTick(EnergyState state, int cap) {
  if (state.energy >= cap) {
    return state;
  }
  // At timer 0 the unit arrives and the same call leaves 89.
  if (state.timer <= 0) {
    ++state.energy;
    state.timer = kEnergySecondsPerUnit;
  }
  --state.timer;
  return state;
}

namespace {

std::string ClockText(std::int64_t hours, std::int64_t seconds) {
  return fmt::format("{:02}:{:02}:{:02}", hours, seconds / 60 % 60, seconds % 60);
}

}  // namespace

std::string EnergyCountdown(int seconds) {
  seconds = std::max(seconds, 0);
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string DayCountdown(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  // 90061 seconds give 01:01:01 here and 25:01:01 in LongCountdown.
  return ClockText(seconds % 86400 / 3600, seconds);
}

std::string LongCountdown(std::int64_t seconds) {
  seconds = std::llabs(seconds);
  return ClockText(seconds / 3600, seconds);
}
