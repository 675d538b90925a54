#pragma once

#include "platform/store/pref.h"

// The year for which each event's saved state holds.
inline const Pref<int> kEventNewYearPref{"Event_NewYear"};
inline const Pref<int> kEventHalloweenPref{"Event_Halloween"};
inline const Pref<int> kEventChristmasPref{"Event_Christmas"};

// New Year: points, levels claimed and progress by mission, purchases by slot.
inline const Pref<int> kNewYearPointPref{"EventMission_Point"};
inline constexpr PrefFamily<int> kNewYearDonePref{"EventMissionDone_"};
inline constexpr PrefFamily<int> kNewYearProgressPref{"EventMissionProgress_"};

// Halloween: points, milestones claimed, pumpkins shot this year and spawned today.
inline const Pref<int> kHalloweenPointPref{"EventMissionH_Point"};
inline constexpr PrefFamily<int> kHalloweenDonePref{"EventMissionHDone_"};
inline const Pref<int> kPumpkinsShotPref{"EventMissionHProgress"};
inline const Pref<int> kPumpkinsSpawnedPref{"EventMissionHSpawn"};

// Christmas: rewards claimed this year, and whether today's was.
inline const Pref<int> kChristmasRewardPref{"Event_ChristmasReward"};
inline const Pref<int> kChristmasAttendPref{"Event_ChristmasAttend"};
