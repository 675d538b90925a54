/*
 * Looks up a mission's numbers by difficulty and writes its clock as text; neither function keeps
 * state.
 */
#include "modes/special_mission_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

const MissionDifficulty* MissionDifficultyOf(int difficulty) {
  static constexpr std::array<MissionDifficulty, kMissionDifficulties> kTable{{
      {10, 0, 4, 0, 0, 20, 1000},
      {35, 0, 5, 1, 0, 25, 1300},
      {55, 1, 6, 2, 0, 30, 1600},
      {75, 2, 7, 3, 0, 35, 1900},
      {95, 3, 8, 4, 6, 35, 0},
  }};
  // Points into the static table, so callers never free it, but must check for null.
  return difficulty >= 0 && difficulty < kMissionDifficulties ? &kTable[difficulty] : nullptr;
}

std::string Countdown(float remaining) {
  const float left = std::max(remaining, 0.0f);
  const int minutes = static_cast<int>(std::floor(left / 60));
  // 125.7 seconds gives 2 minutes and 5 seconds, "2:05"; the cap at 59 keeps float rounding from
  // ever showing 60.
  const int seconds = std::min(static_cast<int>(std::floor(left - 60.0f * minutes)), 59);
  return fmt::format("{}:{:02}", minutes, seconds);
}
