#pragma once

#include <array>

#include "platform/services/date_time.h"

// What the side modes share: when they open, their day states and craft flags, shares and the
// weekday. Each mode's own numbers are in its rules file beside it. Nothing here needs a scene.

// The side modes open once the player has cleared the stage after these; the raid, once its own
// stage (`kRaidStage`) is cleared.
inline constexpr int kChallengeStage = 11;
inline constexpr int kSpecialMissionStage = 20;
inline constexpr int kWeeklyBossStage = 30;

// The New Year missions that the challenges and the special missions count for.
enum NewYearMission : int { NewYearMission_Challenge = 3, NewYearMission_SpecialMission = 4 };

// The day of one playable unit: a challenge, a special mission, a boss card.
enum DailyResult : int { DailyResult_Open, DailyResult_Failed, DailyResult_Cleared };

// A stored day state; anything that is not one reads as open.
DailyResult DayStateOf(int stored);

// Which fighters have flown a mode today: eight decimal digits, fighter 0 the most significant.
// Digits other than 0 and 1, and anything above eight digits, are ignored.
using CraftFlags = std::array<int, 8>;
CraftFlags UnpackCraftFlags(int packed);
int PackCraftFlags(const CraftFlags& flags);

// A share in percent; nothing to share reads as 0.
double ShareOf(int part, int whole);
// Whether a share reaches its target. Nothing to share never does.
bool ShareMet(int part, int whole, int target);

// Monday 0 to Sunday 6.
int WeekdayIndex(Weekday day);
