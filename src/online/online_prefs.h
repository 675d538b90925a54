#pragma once

#include "platform/store/pref.h"

// The games service's name for the player, written at each sign-in; the device keeps it.
inline const Pref<std::string> kUserDisplayNamePref{"UserDisplayName"};

// The device's local time of the last cloud backup, which the save button's cooldown counts from.
inline const Pref<std::string> kCloudDelayTimePref{"CloudDelayTime"};

// The player's country on every board: 1 to kFlagCount, or 0 while none was chosen.
inline const Pref<int> kUserFlagPref{"UserFlag"};
// 1 once a flag was ever chosen.
inline const Pref<int> kSelectFlagPref{"Select_Flag"};

// The lifetime total of world-ranking points, the score of the current world board.
inline const Pref<int> kWorldRankingScorePref{"WorldRank3_Score"};

// The player's last known places, 0 while never read, for the lobby's crowns.
inline const Pref<int> kMyRankPref{"MyRank"};
inline const Pref<int> kMyRankRaidPref{"MyRank_raid"};
inline const Pref<int> kMyRankInfinityBombPref{"MyRank_infinityBomb"};
inline const Pref<int> kMyRankInfinityRoketPref{"MyRank_infinityRoket"};

// An endless mode's last known top three, by row from 0; row 3 is the player's own.
struct EndlessBoardPrefs {
  PrefFamily<int> rank;
  PrefFamily<int> score;
  PrefFamily<int> flag;
  PrefFamily<std::string> name;
};
inline constexpr EndlessBoardPrefs kInfinityBombBoardPrefs{
    PrefFamily<int>{"InfinityBombRank_Rank"}, PrefFamily<int>{"InfinityBombRank_Score"},
    PrefFamily<int>{"InfinityBombRank_Contry"}, PrefFamily<std::string>{"InfinityBombRank_Name"}};
inline constexpr EndlessBoardPrefs kInfinityRocketBoardPrefs{
    PrefFamily<int>{"InfinityRocketRank_Rank"}, PrefFamily<int>{"InfinityRocketRank_Score"},
    PrefFamily<int>{"InfinityRocketRank_Contry"},
    PrefFamily<std::string>{"InfinityRocketRank_Name"}};
