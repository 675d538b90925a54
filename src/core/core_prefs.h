/*
 * Names the stored values that several subjects share, one constant for each key. The string is
 * what finds a value in a save, so a constant can be renamed freely, but a changed string no
 * longer finds what was stored.
 */
#pragma once

#include "platform/store/pref.h"

inline const Pref<int> kCoinPref{"coin"};
inline const Pref<int> kGemPref{"gem"};
inline const Pref<int> kMedalPref{"medal"};
// Includes any grant still being counted up, so it can exceed NUM_energy.
inline const Pref<int> kEnergyPref{"energy"};
inline const Pref<int> kEnergyAdPref{"Energy_Ad"};
inline const Pref<int> kKeyPlanePref{"SupplyKey_Plane"};
inline const Pref<int> kKeyDronePref{"SupplyKey_Drone"};
inline const Pref<int> kStonePref{"stone"};
inline const Pref<int> kInfinityMedalPref{"Infinity_Medal"};
inline const Pref<int> kInfinityTotalMedalPref{"Infinity_TotalMedal"};

// The highest difficulty cleared, plus one, by stage number.
inline constexpr PrefFamily<int> kStageRecordPref{""};
inline constexpr PrefFamily<int> kPlaneStageRecordPref{"PlaneStage_"};

// The twelve bonus-mission flags as decimal digits, by stage number.
inline constexpr PrefFamily<std::string> kMissionRecordPref{"Mission_"};
inline constexpr PrefFamily<std::string> kPlaneMissionRecordPref{"PlaneStage_Mission"};

inline const Pref<int> kKillEnemiesPref{"Achieve_KillEnemies"};
inline const Pref<int> kBuffPref{"Buff"};
// Button offers since the last coin popup, and below it the number that brings the next.
inline const Pref<int> kAdCoinCountPref{"AdCoinCount"};
inline const Pref<int> kAdCoinMaxCountPref{"AdCoinMaxCount"};
inline const Pref<int> kTutoAdCoinPref{"Tuto_AdCoin"};
