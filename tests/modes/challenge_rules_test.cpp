/*
 * Checks the rules that draw a day's challenge stages and buff fighters and that set medals and
 * drone grade from the player's level. The random draws are repeated many times against fixed
 * bounds, while the rest is compared with tables of levels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "modes/challenge_rules.h"
#include "platform/engine/random.h"

TEST(ChallengeRules, ChallengeStagesFallInTheirBands) {
  struct Case {
    int level;
    int low[3];
    int high[3];
  };
  const Case cases[] = {
      {12, {4, 11, 17}, {7, 13, 19}},
      {25, {10, 17, 26}, {14, 21, 29}},
      {35, {32 - 14, 32 - 7, 32}, {35 - 12, 35 - 6, 35}},
      {75, {70 - 37, 70 - 20, 70}, {74 - 33, 74 - 16, 74}},
      {135, {85, 105, 125}, {93, 113, 129}},
  };
  // A fixed seed repeats the same draws on each run, so a failure can be reproduced.
  Random::Seed(7);
  for (const Case& c : cases) {
    for (int draw = 0; draw < 200; ++draw) {
      const auto stages = DrawChallengeStages(c.level);
      for (int i = 0; i < 3; ++i) {
        EXPECT_GE(stages[i], c.low[i]) << c.level << " stage " << i + 1;
        EXPECT_LE(stages[i], c.high[i]) << c.level << " stage " << i + 1;
      }
      EXPECT_LT(stages[0], stages[1]);
      EXPECT_LT(stages[1], stages[2]);
    }
  }
}

TEST(ChallengeRules, BuffFightersAreThreeDifferentCandidates) {
  EXPECT_EQ(ChallengeBuffCandidates(20, false, false), (std::vector<int>{0, 1, 2}));
  // One level past 20, with both flags set, fighters 3, 5 and 7 join the first three.
  EXPECT_EQ(ChallengeBuffCandidates(21, true, true), (std::vector<int>{0, 1, 2, 3, 5, 7}));
  EXPECT_EQ(ChallengeBuffCandidates(31, false, false).size(), 8u);
  Random::Seed(3);
  std::set<std::array<int, 3>> orders;
  for (int draw = 0; draw < 100; ++draw) {
    auto buffs = DrawChallengeBuffs({0, 1, 2});
    // Stored before sorting, so the set collects orders: three fighters can stand in 3! = 6 ways,
    // and all must turn up.
    orders.insert(buffs);
    std::sort(buffs.begin(), buffs.end());
    EXPECT_EQ(buffs, (std::array<int, 3>{0, 1, 2}));
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST(ChallengeRules, ChallengeMedalsAndDroneGradeFollowProgress) {
  struct Case {
    int level;
    int medals;
    int grade;
  };
  // The pairs 60/61, 80/81 and 100/101 straddle the steps of the grade. Medals fit 6 plus one per
  // ten levels, held at 16 from level 100 on.
  const Case cases[] = {{9, 6, 1},   {12, 7, 1},  {60, 12, 1},  {61, 12, 2},  {80, 14, 2},
                        {81, 14, 3}, {99, 15, 3}, {100, 16, 3}, {101, 16, 4}, {140, 16, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(ChallengeMissionMedals(c.level), c.medals) << c.level;
    EXPECT_EQ(ChallengeDroneGrade(c.level), c.grade) << c.level;
  }
}
