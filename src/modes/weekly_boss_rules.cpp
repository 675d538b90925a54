/*
 * Holds the weekly bosses' timetable, stages and rewards as pure functions of kind, card and
 * weekday. Kinds and cards out of range give closed, stage 0 or an empty reward.
 */
#include "modes/weekly_boss_rules.h"

#include <array>

bool BossKindOpen(int kind, int weekdayIndex) {
  if (kind < 0 || kind >= kBossKinds) {
    return false;
  }
  // Day 4 leaves 1, so kind 1 is open; day 6 is tested first because its remainder would open kind
  // 0 alone.
  return weekdayIndex == 6 || weekdayIndex % 3 == kind;
}

int BossStage(int kind, int card) {
  if (kind < 0 || kind >= kBossKinds || card < 0 || card >= kBossCards) {
    return 0;
  }
  // Kind 1, card 2 gives 20 + 60, stage 80.
  return 10 * (kind + 1) + 30 * card;
}

BossReward BossRewardOf(int kind, int card) {
  BossReward reward;
  if (kind < 0 || kind >= kBossKinds || card < 0 || card >= kBossCards) {
    return reward;
  }
  const int pieces = card < 2 ? 1 : 2;
  switch (kind) {
    case BossWeek_MonThu:
      reward.coins = std::array{1000, 1500, 1500, 2000}[card];
      reward.fighterPieces = pieces;
      break;
    case BossWeek_TueFri:
      reward.gems = std::array{4, 5, 5, 6}[card];
      reward.dronePieces = pieces;
      break;
    default:
      reward.medals = std::array{20, 25, 25, 30}[card];
      reward.keys = pieces;
      break;
  }
  return reward;
}
