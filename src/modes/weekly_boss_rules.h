#pragma once

// The day-of-week bosses' days, stages and rewards. Nothing here needs a scene.

// The three kinds of boss, by the weekdays they are open besides Sunday.
enum BossWeek : int { BossWeek_MonThu, BossWeek_TueFri, BossWeek_WedSat };
inline constexpr int kBossKinds = 3;
inline constexpr int kBossCards = 4;
inline constexpr int kBossRankingPoints = 40;

// Each kind is open on two weekdays and on Sunday.
bool BossKindOpen(int kind, int weekdayIndex);
// The campaign boss stage of a card; 0 for a kind or card out of range.
int BossStage(int kind, int card);
inline int BossCardEnergy(int card) {
  return card + 5;
}

struct BossReward {
  int coins = 0;
  int gems = 0;
  int medals = 0;
  int fighterPieces = 0;
  int dronePieces = 0;
  int keys = 0;
};
BossReward BossRewardOf(int kind, int card);
