/*
 * Gathers the keys under which the side modes keep their progress, so that the code reading a
 * value and the code writing it share one definition. The key texts are the save format: a changed
 * one no longer finds what players have stored.
 */
#pragma once

#include <string>

#include "platform/store/pref.h"

// Daily challenges, by challenge number 1 to 3.
inline constexpr PrefFamily<int> kChallengeStagePref{"ChallengeStage_"};
inline constexpr PrefFamily<int> kChallengeDonePref{"ChallengeDone_"};
inline constexpr PrefFamily<int> kChallengePlanePref{"ChallengePlane_"};
inline constexpr PrefFamily<int> kChallengeBuffPref{"ChallengeBuff_"};
inline constexpr PrefFamily<int> kChallengeRandomMissionPref{"Challenge_RandomMission"};
inline const Pref<int> kChallengeRewardPiecePref{"ChallengeReward_piece"};
// "ChallengeMission" + challenge + "_" + mission.
inline Pref<int> ChallengeMissionPref(int challenge, int mission) {
  // Challenge 2, mission 3 gives "ChallengeMission2_3".
  return Pref<int>("ChallengeMission" + std::to_string(challenge) + "_" + std::to_string(mission));
}

// The raid.
inline const Pref<float> kRaidBossDamagePref{"Raid_BossDamage"};
// The number of tiers already paid, which is also the index of the next one.
inline const Pref<int> kRaidRewardPref{"Raid_Reward"};
// Eight craft flags packed into one decimal number by PackCraftFlags.
inline const Pref<int> kRaidPlanePref{"Raid_Plane"};
inline const Pref<int> kRaidBuffPref{"Raid_Buff"};
inline const Pref<int> kRaidBestScorePref{"Raid_BestScore3"};

// Special missions, by mission 1 to 4.
inline constexpr PrefFamily<int> kSMissionResultPref{"sMissionResult_"};
inline constexpr PrefFamily<int> kModeDifficultPref{"modeDifficult"};

// The endless modes.
inline const Pref<int> kInfinityBombPlayPref{"InfinityBomb_Play"};
inline const Pref<int> kInfinityRoketPlayPref{"InfinityRoket_Play"};
inline const Pref<int> kInfinityBombRenewalPref{"InfinityBomb_Renewal"};
inline const Pref<int> kInfinityRoketRenewalPref{"InfinityRocke_Renewal"};
inline const Pref<int> kInfinityMainRewardDonePref{"InfinityMain_RewardDone"};
inline const Pref<std::string> kInfinityResetDayPref{"Infinity_ResetDay"};
// A sub-mode's values: its prefix ("InfinityBomb_" or "InfinityRoket_") and the value's name.
inline Pref<int> EndlessPref(const std::string& prefix, const char* name) {
  // "InfinityBomb_" with "Play" gives the same key as kInfinityBombPlayPref, so both reach one
  // value.
  return Pref<int>(prefix + name);
}

// Day-of-week bosses: "WeeklyClear" + (kind + 1) + "_" + card number.
inline Pref<int> WeeklyClearPref(int kind, int card) {
  // Both arguments count from 0 and the key from 1: kind 2, card 0 gives "WeeklyClear3_1".
  return Pref<int>("WeeklyClear" + std::to_string(kind + 1) + "_" + std::to_string(card + 1));
}
inline constexpr PrefFamily<int> kWeeklyBossPlanePref{"WeeklyBoss_Plane"};
inline constexpr PrefFamily<int> kWeeklyBossSelectPref{"WeeklyBossSelect_"};
