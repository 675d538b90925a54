/*
 * Declares the hangar's stored integers: single values as Pref, and numbered sets as PrefFamily,
 * indexed to reach one entry. The strings are the names under which progress is saved, so changing
 * one cuts existing players off from their values.
 */
#pragma once

#include "platform/store/pref.h"

// Holds the card's index from 0, while the families below count from 1: fighter 0 has its level
// under 1.
inline const Pref<int> kCurrentPlayerPref{"currentPlayer"};
inline const Pref<int> kCurrentDronePref{"currentDrone"};

// By fighter or drone, from 1.
inline constexpr PrefFamily<int> kPlayerLevelPref{"playerLevel"};
inline constexpr PrefFamily<int> kPlayerGradePref{"playerGrade"};
// Only fighters have this half step between grades.
inline constexpr PrefFamily<int> kPlayerGradePlusPref{"playerGradePlus"};
inline constexpr PrefFamily<int> kPlayerUnlockPref{"playerUnlock"};
inline constexpr PrefFamily<int> kPlayerPiecePref{"playerPiece"};
inline constexpr PrefFamily<int> kDroneLevelPref{"droneLevel"};
inline constexpr PrefFamily<int> kDroneGradePref{"droneGrade"};
inline constexpr PrefFamily<int> kDroneUnlockPref{"droneUnlock"};
inline constexpr PrefFamily<int> kDronePiecePref{"dronePiece"};

// By track, from 1.
inline constexpr PrefFamily<int> kAbilityRankPref{"AbilityRank"};

// By chance-up slot, from 1: the picked craft plus one, or 0.
inline constexpr PrefFamily<int> kFighterSlotPref{"fighterSlot"};
inline constexpr PrefFamily<int> kDroneSlotPref{"droneSlot"};

inline const Pref<int> kTutoSupplyPref{"Tuto_Supply"};
inline const Pref<int> kSupplyShuffleSkipPref{"supplyShuffleSkip"};
