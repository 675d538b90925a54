#include <gtest/gtest.h>

#include "modes/raid_rules.h"

TEST(RaidRules, RaidTiersOpenOneAtATime) {
  EXPECT_FALSE(RaidTierReady(5439, kRaidPool, 0));
  EXPECT_TRUE(RaidTierReady(5440, kRaidPool, 0));
  EXPECT_FALSE(RaidTierReady(0.45f * kRaidPool, kRaidPool, 2));
  EXPECT_TRUE(RaidTierReady(0.45f * kRaidPool, kRaidPool, 1));
  // More than the pool counts as the whole pool, and a fully paid cycle pays no more.
  EXPECT_TRUE(RaidTierReady(2.0f * kRaidPool, kRaidPool, 4));
  EXPECT_FALSE(RaidTierReady(2.0f * kRaidPool, kRaidPool, 5));
  EXPECT_EQ(RaidTierReward(0).amount, 3000);
  EXPECT_EQ(RaidTierReward(4).kind, Prize::Gems);
  EXPECT_EQ(NextRaidBuff(3), 0);
  EXPECT_EQ(NextRaidBuff(1), 2);
}
