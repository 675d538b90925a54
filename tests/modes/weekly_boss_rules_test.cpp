/*
 * Checks which boss kinds open on which weekday, counted from Monday as 0, and pins stages,
 * rewards and energy of chosen cards.
 */
#include <gtest/gtest.h>

#include "modes/mode_rules.h"
#include "modes/weekly_boss_rules.h"

TEST(WeeklyBossRules, BossKindsByWeekdayAndTheirCards) {
  EXPECT_EQ(WeekdayIndex(Weekday::Monday), 0);
  EXPECT_EQ(WeekdayIndex(Weekday::Sunday), 6);
  for (int kind = 0; kind < kBossKinds; ++kind) {
    EXPECT_TRUE(BossKindOpen(kind, 6));
  }
  EXPECT_TRUE(BossKindOpen(0, 3));
  EXPECT_FALSE(BossKindOpen(1, 3));
  EXPECT_TRUE(BossKindOpen(1, 4));
  EXPECT_TRUE(BossKindOpen(2, 5));
  // Kind 3 lies past the last kind, so even Sunday, which opens all the others, leaves it shut.
  EXPECT_FALSE(BossKindOpen(3, 6));
  EXPECT_EQ(BossStage(0, 3), 100);
  EXPECT_EQ(BossStage(1, 0), 20);
  EXPECT_EQ(BossStage(2, 3), 120);
  EXPECT_EQ(BossStage(2, 4), 0);
  EXPECT_EQ(BossRewardOf(0, 3).coins, 2000);
  EXPECT_EQ(BossRewardOf(1, 2).dronePieces, 2);
  EXPECT_EQ(BossRewardOf(2, 1).medals, 25);
  EXPECT_EQ(BossRewardOf(2, 3).keys, 2);
  EXPECT_EQ(BossCardEnergy(3), 8);
}
