/*
 * Pins the special missions' difficulty rows, the null outside indexes 0 to 4, and the countdown's
 * text.
 */
#include <gtest/gtest.h>

#include "modes/special_mission_rules.h"

TEST(SpecialMissionRules, MissionDifficultiesAndTheirClock) {
  ASSERT_NE(MissionDifficultyOf(2), nullptr);
  EXPECT_EQ(MissionDifficultyOf(2)->stage, 55);
  EXPECT_EQ(MissionDifficultyOf(2)->energy, 6);
  EXPECT_EQ(MissionDifficultyOf(4)->gems, 6);
  EXPECT_EQ(MissionDifficultyOf(4)->coins, 0);
  EXPECT_EQ(MissionDifficultyOf(5), nullptr);
  EXPECT_EQ(MissionDifficultyOf(-1), nullptr);
  EXPECT_EQ(Countdown(150), "2:30");
  // Seconds are cut, not rounded, and a clock slightly below zero shows no minus sign.
  EXPECT_EQ(Countdown(59.99f), "0:59");
  EXPECT_EQ(Countdown(0.01f), "0:00");
  EXPECT_EQ(Countdown(-1.0f / 60), "0:00");
}
