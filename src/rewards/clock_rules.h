#pragma once

#include <cstdint>
#include <string>

// Energy owned and the seconds until its next unit.
struct EnergyState {
  int energy = 0;
  int timer = 0;

  bool operator==(const EnergyState&) const = default;
};

inline constexpr int kEnergySecondsPerUnit = 90;

// The energy that regenerated while the game was away for `elapsedSeconds` (negative when the
// stamp lies ahead of the clock). Energy above the cap is never taken away.
EnergyState EnergyCatchUp(EnergyState state, int cap, double elapsedSeconds);

// One lobby second of regeneration, which shows timer + 1 as the countdown: 90 down to 1, the
// unit coming on the tick after 1, so a unit takes 90 ticks.
EnergyState EnergyTick(EnergyState state, int cap);

// "m:ss" of the wait for the next unit of energy.
std::string EnergyCountdown(int seconds);

// "HH:mm:ss" of a span, its hours taken from the part below one day.
std::string DayCountdown(std::int64_t seconds);

// "HH:mm:ss" with the hours of every day counted in.
std::string LongCountdown(std::int64_t seconds);
