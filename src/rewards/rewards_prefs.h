#pragma once

#include "platform/store/pref.h"

// The clock and the daily reset.
inline const Pref<std::string> kAttendDatePref{"Attend_Date"};
inline const Pref<int> kAttendNumAllPref{"AttendNum_All"};
inline const Pref<std::string> kEnergyChargingTimePref{"Energy_chargingTime"};
inline const Pref<std::string> kRaidCooltimePref{"Raid_Cooltime"};

// The attendance calendar and the login week.
inline const Pref<int> kAttendNumPref{"AttendNum"};
inline const Pref<int> kWeekAttendPref{"weekAttend"};
inline const Pref<int> kAttendContinuousPref{"Attend_Continuous"};

// The play-time track.
inline const Pref<int> kPlayTimePref{"PlayTime"};
inline const Pref<int> kTimeRewardPref{"TimeReward"};
inline const Pref<int> kTimeRewardPremiumPref{"TimeReward_P"};

// The daily missions' point rewards, as digits, and the advertisement track.
inline const Pref<int> kMissionPointRewardPref{"MissionPoint_Reward"};
inline const Pref<int> kWatchAdPref{"WatchAd"};
inline const Pref<int> kWatchAdRewardPref{"WatchAd_Reward"};
inline const Pref<int> kMissionDoneWatchAdPref{"MissionDone_WatchAd"};
inline const Pref<int> kWatchAdCompletePref{"WatchAd_Complete"};

// The random box's allowance, and the free shop rewards claimed today.
inline const Pref<int> kRemainingTimePref{"RemainingTime"};
inline const Pref<int> kRandomBoxMissionDonePref{"RandomBox_MissionDone"};
inline const Pref<int> kFreeGemPref{"AdWatched_FreeGem"};
inline const Pref<int> kFreeCoinPref{"AdWatched_FreeCoin"};
inline const Pref<int> kFreeSupplyPlanePref{"AdWatched_FreeSupplyP"};
inline const Pref<int> kFreeSupplyDronePref{"AdWatched_FreeSupplyD"};
// The last advertisement claim of each free reward, as the device's local time: the cooldowns run
// on the device clock.
inline const Pref<std::string> kCooltimeFreeGemPref{"Cooltime_FreeGem"};
inline const Pref<std::string> kCooltimeFreeCoinPref{"Cooltime_FreeCoin"};
inline const Pref<std::string> kCooltimeFreeSupplyPlanePref{"Cooltime_FreeSupplyP"};
inline const Pref<std::string> kCooltimeFreeSupplyDronePref{"Cooltime_FreeSupplyD"};

// The daily missions' counters and claimed flags, by mission.
inline const Pref<int> kMissionAttendPref{"Mission_Attend"};
inline const Pref<int> kMissionKillPref{"Mission_Kill"};
inline const Pref<int> kMissionSupplyKillPref{"Mission_SupplyKill"};
inline const Pref<int> kMissionCoinGetPref{"Mission_CoinGet"};
inline const Pref<int> kMissionUpgradePref{"Mission_Upgrade"};
inline const Pref<int> kMissionUpgradeDronePref{"Mission_UpgradeDrone"};
inline const Pref<int> kMissionRoulettePref{"Mission_Roulette"};
inline const Pref<int> kMissionSpecialSupplyPref{"Mission_SpecialSupply"};
inline const Pref<int> kMissionSupplyOpenPref{"Mission_SupplyOpne"};
inline const Pref<int> kMissionSupplyOpenDronePref{"Mission_SupplyOpneDrone"};

// The random box and the shuffle box.
inline const Pref<std::string> kRandomBoxCooltimePref{"Randombox_Cooltime"};
inline const Pref<int> kRandomBoxMissionPref{"RandomBox_Mission"};
inline const Pref<int> kRandomBoxFreePref{"Randombox_free"};

// Steps of the star track claimed.
inline const Pref<int> kStarRewardPref{"StarReward"};

// The quests: level and progress by row, from 1 (the secret quest), and the fighters tried out.
inline constexpr PrefFamily<int> kQuestLevelPref{"quest_Level"};
inline constexpr PrefFamily<int> kQuestCompletePref{"quest_Complete"};
inline constexpr PrefFamily<int> kQuestTestPlayPref{"quest_testplay"};
