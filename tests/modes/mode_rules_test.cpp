#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "modes/mode_rules.h"
#include "platform/engine/random.h"

TEST(ModeRules, CraftFlagsKeepFighterZeroFirstAndIgnoreStrayDigits) {
  struct Case {
    int packed;
    CraftFlags flags;
  };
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
  EXPECT_FALSE(ShareMet(699, 1000, 70));
  EXPECT_EQ(static_cast<int>(ShareOf(699, 1000)), 69);
  EXPECT_EQ(ShareOf(0, 0), 0);
  EXPECT_FALSE(ShareMet(0, 0, 0));
}

TEST(ModeRules, ChallengeStagesFallInTheirBands) {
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

TEST(ModeRules, BuffFightersAreThreeDifferentCandidates) {
  EXPECT_EQ(ChallengeBuffCandidates(20, false, false), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ChallengeBuffCandidates(21, true, true), (std::vector<int>{0, 1, 2, 3, 5, 7}));
  EXPECT_EQ(ChallengeBuffCandidates(31, false, false).size(), 8u);
  Random::Seed(3);
  std::set<std::array<int, 3>> orders;
  for (int draw = 0; draw < 100; ++draw) {
    auto buffs = DrawChallengeBuffs({0, 1, 2});
    orders.insert(buffs);
    std::sort(buffs.begin(), buffs.end());
    EXPECT_EQ(buffs, (std::array<int, 3>{0, 1, 2}));
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST(ModeRules, ChallengeMedalsAndDroneGradeFollowProgress) {
  struct Case {
    int level;
    int medals;
    int grade;
  };
  const Case cases[] = {{9, 6, 1},   {12, 7, 1},  {60, 12, 1},  {61, 12, 2},  {80, 14, 2},
                        {81, 14, 3}, {99, 15, 3}, {100, 16, 3}, {101, 16, 4}, {140, 16, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(ChallengeMissionMedals(c.level), c.medals) << c.level;
    EXPECT_EQ(ChallengeDroneGrade(c.level), c.grade) << c.level;
  }
}

TEST(ModeRules, RaidTiersOpenOneAtATime) {
  EXPECT_FALSE(RaidTierReady(5439, kRaidPool, 0));
  EXPECT_TRUE(RaidTierReady(5440, kRaidPool, 0));
  EXPECT_FALSE(RaidTierReady(0.45f * kRaidPool, kRaidPool, 2));
  EXPECT_TRUE(RaidTierReady(0.45f * kRaidPool, kRaidPool, 1));
  // More than the pool counts as the whole pool, and a fully paid cycle pays no more.
  EXPECT_TRUE(RaidTierReady(2.0f * kRaidPool, kRaidPool, 4));
  EXPECT_FALSE(RaidTierReady(2.0f * kRaidPool, kRaidPool, 5));
  EXPECT_EQ(RaidTierReward(0).amount, 3000);
  EXPECT_EQ(RaidTierReward(4).prize, RaidPrize::Gems);
  EXPECT_EQ(NextRaidBuff(3), 0);
  EXPECT_EQ(NextRaidBuff(1), 2);
}

TEST(ModeRules, MissionDifficultiesAndTheirClock) {
  ASSERT_NE(MissionDifficultyOf(2), nullptr);
  EXPECT_EQ(MissionDifficultyOf(2)->stage, 55);
  EXPECT_EQ(MissionDifficultyOf(2)->energy, 6);
  EXPECT_EQ(MissionDifficultyOf(4)->gems, 6);
  EXPECT_EQ(MissionDifficultyOf(4)->coins, 0);
  EXPECT_EQ(MissionDifficultyOf(5), nullptr);
  EXPECT_EQ(MissionDifficultyOf(-1), nullptr);
  EXPECT_EQ(Countdown(150), "2:30");
  EXPECT_EQ(Countdown(59.99f), "0:59");
  EXPECT_EQ(Countdown(0.01f), "0:00");
  EXPECT_EQ(Countdown(-1.0f / 60), "0:00");
}

TEST(ModeRules, EndlessRunsAreFreeTwiceThenPaidUpToFive) {
  struct Case {
    int runs;
    bool freeUsable, gemShown, gemUsable;
    int price;
    const char* gemCount;
  };
  const Case cases[] = {{0, true, false, false, 0, "0/5"},  {1, true, false, false, 0, "1/5"},
                        {2, false, true, true, 20, "2/5"},  {3, false, true, true, 40, "3/5"},
                        {4, false, true, true, 60, "4/5"},  {5, false, true, false, 60, "5/5"},
                        {9, false, true, false, 60, "5/5"}, {-3, true, false, false, 0, "0/5"}};
  for (const Case& c : cases) {
    const EndlessButtons b = EndlessButtonsFor(c.runs, 2);
    EXPECT_EQ(b.freeUsable, c.freeUsable) << c.runs;
    EXPECT_EQ(b.gemShown, c.gemShown) << c.runs;
    EXPECT_EQ(b.gemUsable, c.gemUsable) << c.runs;
    EXPECT_EQ(b.price, c.price) << c.runs;
    EXPECT_EQ(b.gemCount, c.gemCount) << c.runs;
  }
  EXPECT_EQ(EndlessButtonsFor(1, 2).freeCount, "1/2");
}

TEST(ModeRules, EndlessScoresCountUpAndPayTheWeeksGoals) {
  EXPECT_EQ(EndlessCountStep(15), 1);
  EXPECT_EQ(EndlessCountStep(100), 5);
  EXPECT_EQ(MinutesSeconds(185), "03:05");
  EXPECT_EQ(MinutesSeconds(3725), "02:05");

  const auto bombs = EndlessGoals(1);
  const WeeklyPay twoAtOnce = WeeklyGoalPay(450, 0, bombs);
  EXPECT_EQ(twoAtOnce.medals, 46);
  EXPECT_EQ(twoAtOnce.reached, 2);
  EXPECT_EQ(WeeklyGoalPay(450, 2, bombs).medals, 0);
  EXPECT_EQ(WeeklyGoalPay(5000, 0, bombs).medals, 130);
  EXPECT_EQ(WeeklyGoalPay(5000, 5, bombs).medals, 0);
  EXPECT_EQ(WeeklyGoalPay(5000, 9, bombs).medals, 0);
  EXPECT_EQ(WeeklyGoalPay(900, 3, EndlessGoals(2)).medals, 28 + 30);
}

TEST(ModeRules, RocketStrikesComeEverCloserAndNeverStop) {
  EXPECT_DOUBLE_EQ(RocketStrikeTime(0), 0);
  EXPECT_NEAR(RocketStrikeTime(1), 2.4, 1e-9);
  double gap = 2.5;
  for (int strike = 1; strike < 2000; ++strike) {
    const double next = RocketStrikeTime(strike) - RocketStrikeTime(strike - 1);
    ASSERT_LE(next, gap + 1e-9) << "strike " << strike;
    ASSERT_GE(next, 0.7 - 1e-9) << "strike " << strike;
    gap = next;
  }
  EXPECT_NEAR(gap, 0.7, 1e-9);

  const auto kinds = [](int strike) {
    std::string shown;
    for (const RocketStrike& next : RocketStrikesAt(strike)) {
      shown += "RTL"[next.kind];
    }
    return shown;
  };
  EXPECT_EQ(kinds(24), "R");
  EXPECT_EQ(kinds(28), "T");
  EXPECT_EQ(kinds(41), "RR");
  EXPECT_EQ(kinds(61), "RLR");
  EXPECT_EQ(kinds(170), "RR");
  EXPECT_EQ(kinds(167), "RRR");
  for (const int strike : {167, 1000, 12345}) {
    float delay = 0;
    for (const RocketStrike& next : RocketStrikesAt(strike)) {
      EXPECT_GE(next.delay, delay) << "in the order they fall";
      EXPECT_LT(next.delay, 0.7f) << "before the next strike";
      delay = next.delay;
    }
  }
}

TEST(ModeRules, BombDefenceMinutesGrowMeanerAndShorterAndNeverStop) {
  EXPECT_EQ(BombMinuteTier(3), 0);
  EXPECT_EQ(BombMinuteTier(4), 1);
  EXPECT_EQ(BombMinuteTier(9), 1);
  EXPECT_EQ(BombMinuteTier(10), 2);
  EXPECT_EQ(BombMinuteTier(500), 2);
  EXPECT_DOUBLE_EQ(BombMinuteStart(10), 600);
  EXPECT_DOUBLE_EQ(BombMinuteLength(10), 58);
  double length = 60;
  for (int minute = 1; minute < 300; ++minute) {
    const double next = BombMinuteStart(minute + 1) - BombMinuteStart(minute);
    ASSERT_LE(next, length) << "minute " << minute;
    ASSERT_GE(next, 36) << "minute " << minute;
    length = next;
  }
  EXPECT_DOUBLE_EQ(length, 36);
}

TEST(ModeRules, MainTrackAndPrizeBox) {
  EXPECT_EQ(MainTrackThreshold(0), 30);
  EXPECT_EQ(MainTrackThreshold(4), 150);
  EXPECT_EQ(MainTrackReward(1).prize, MainPrize::Energy);
  EXPECT_EQ(MainTrackReward(3).rankingPoints, 240);
  struct Case {
    int draw;
    MainPrize prize;
  };
  const Case cases[] = {{0, MainPrize::Coins},        {24, MainPrize::Coins},
                        {25, MainPrize::Gems},        {50, MainPrize::Stone},
                        {60, MainPrize::FighterKeys}, {80, MainPrize::DroneKeys},
                        {99, MainPrize::DroneKeys}};
  for (const Case& c : cases) {
    EXPECT_EQ(PrizeBoxReward(c.draw).prize, c.prize) << c.draw;
  }
}

TEST(ModeRules, TheWeekEndsOnTheStoredMonday) {
  const DateTime sunday(2026, 12, 27, 15);
  const DateTime monday(2026, 12, 28, 9);
  EXPECT_EQ(NextMondayAfter(sunday), "2026-12-28");
  EXPECT_EQ(NextMondayAfter(monday), "2027-01-04");
  EXPECT_TRUE(WeekIsOver("2026-12-28", monday));
  EXPECT_FALSE(WeekIsOver("2026-12-28", sunday));
  EXPECT_TRUE(WeekIsOver("not a date", sunday));
  EXPECT_TRUE(WeekIsOver("", sunday));
}

TEST(ModeRules, BossKindsByWeekdayAndTheirCards) {
  EXPECT_EQ(WeekdayIndex(Weekday::Monday), 0);
  EXPECT_EQ(WeekdayIndex(Weekday::Sunday), 6);
  for (int kind = 0; kind < kBossKinds; ++kind) {
    EXPECT_TRUE(BossKindOpen(kind, 6));
  }
  EXPECT_TRUE(BossKindOpen(0, 3));
  EXPECT_FALSE(BossKindOpen(1, 3));
  EXPECT_TRUE(BossKindOpen(1, 4));
  EXPECT_TRUE(BossKindOpen(2, 5));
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
