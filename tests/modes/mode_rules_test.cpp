/*
 * Checks three small rules with fixed numbers: craft flags packed into the decimal digits of an
 * int, day states read from an int, and shares compared with a percentage.
 */
#include <gtest/gtest.h>

#include "modes/mode_rules.h"

TEST(ModeRules, CraftFlagsKeepFighterZeroFirstAndIgnoreStrayDigits) {
  struct Case {
    int packed;
    CraftFlags flags;
  };
  // Fighter 0 is the leftmost of eight digits, so 1010 reads as 00001010 and marks fighters 4 and
  // 6.
  const Case cases[] = {
      {0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {10000001, {1, 0, 0, 0, 0, 0, 0, 1}},
      {1, {0, 0, 0, 0, 0, 0, 0, 1}},
      {1010, {0, 0, 0, 0, 1, 0, 1, 0}},
      // A digit that is no flag, a ninth digit and a negative value mark nothing.
      {2, {0, 0, 0, 0, 0, 0, 0, 0}},
      {110000000, {1, 0, 0, 0, 0, 0, 0, 0}},
      {-10, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnpackCraftFlags(c.packed), c.flags) << c.packed;
  }
  EXPECT_EQ(PackCraftFlags({1, 0, 0, 0, 0, 0, 0, 1}), 10000001);
  EXPECT_EQ(PackCraftFlags({0, 0, 0, 0, 0, 0, 1, 0}), 10);
}

TEST(ModeRules, DayStatesOutsideTheThreeReadAsOpen) {
  EXPECT_EQ(DayStateOf(1), DailyResult_Failed);
  EXPECT_EQ(DayStateOf(2), DailyResult_Cleared);
  EXPECT_EQ(DayStateOf(3), DailyResult_Open);
  EXPECT_EQ(DayStateOf(-1), DailyResult_Open);
}

TEST(ModeRules, SharesOfNothingAreZeroAndNeverMet) {
  EXPECT_TRUE(ShareMet(7, 10, 70));
  // 699 of 1000 is 69.9 percent, which must not be rounded up to meet 70.
  EXPECT_FALSE(ShareMet(699, 1000, 70));
  EXPECT_EQ(static_cast<int>(ShareOf(699, 1000)), 69);
  EXPECT_EQ(ShareOf(0, 0), 0);
  EXPECT_FALSE(ShareMet(0, 0, 0));
}
