#pragma once

#include <string>

// The special missions' difficulties and clock. Nothing here needs a scene.

inline constexpr int kSpecialMissionCount = 4;
inline constexpr int kMissionDifficulties = 5;
inline constexpr float kMissionTimeLimit = 150;
inline constexpr int kMissionEscapes = 5;

struct MissionDifficulty {
  int stage;
  int difficulty;
  int energy;
  int grade;
  int gems;
  int medals;
  int coins;
};
// Nothing for a difficulty outside 0 to 4.
const MissionDifficulty* MissionDifficultyOf(int difficulty);

// The remaining time as minutes and two-digit seconds; never below "0:00".
std::string Countdown(float remaining);
