/*
 * Checks the arithmetic behind the endless modes without starting the game: run prices, score
 * goals, the pace of rockets and bomb waves, prizes and the end of the week. Tables pin the values
 * on both sides of a step. The two schedules are instead walked interval by interval, since they
 * must tighten steadily, settle at a floor and never run out.
 */
#include <gtest/gtest.h>

#include <string>

#include "modes/endless_rules.h"

TEST(EndlessRules, EndlessRunsAreFreeTwiceThenPaidUpToFive) {
  struct Case {
    int runs;
    bool freeUsable, gemShown, gemUsable;
    int price;
    const char* gemCount;
  };
  // Paid runs cost 20 more each time, from 20 for the third to 60 for the fifth. After that the
  // gem button stays visible but unusable. Counts outside the range are shown clamped, 9 as 5/5
  // and -3 as 0/5.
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

TEST(EndlessRules, EndlessScoresCountUpAndPayTheWeeksGoals) {
  EXPECT_EQ(EndlessCountStep(15), 1);
  EXPECT_EQ(EndlessCountStep(100), 5);
  EXPECT_EQ(MinutesSeconds(185), "03:05");
  // 3725 seconds are 62 minutes and 5 seconds; whole hours are dropped, which leaves 02:05.
  EXPECT_EQ(MinutesSeconds(3725), "02:05");

  const auto bombs = EndlessGoals(1);
  // The second argument is how many goals were already paid. A total of 450 passes two at once for
  // 46 medals, and pays nothing when both are counted as paid.
  const WeeklyPay twoAtOnce = WeeklyGoalPay(450, 0, bombs);
  EXPECT_EQ(twoAtOnce.medals, 46);
  EXPECT_EQ(twoAtOnce.reached, 2);
  EXPECT_EQ(WeeklyGoalPay(450, 2, bombs).medals, 0);
  EXPECT_EQ(WeeklyGoalPay(5000, 0, bombs).medals, 130);
  EXPECT_EQ(WeeklyGoalPay(5000, 5, bombs).medals, 0);
  // A paid count beyond the last goal must pay nothing and not read past the list.
  EXPECT_EQ(WeeklyGoalPay(5000, 9, bombs).medals, 0);
  EXPECT_EQ(WeeklyGoalPay(900, 3, EndlessGoals(2)).medals, 28 + 30);
}

TEST(EndlessRules, RocketStrikesComeEverCloserAndNeverStop) {
  EXPECT_DOUBLE_EQ(RocketStrikeTime(0), 0);
  EXPECT_NEAR(RocketStrikeTime(1), 2.4, 1e-9);
  // Starts just above the first gap of 2.4; afterwards each gap becomes the upper limit for the
  // next one.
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
      // The kind serves as an index into the three letters, so a strike reads as a short string in
      // falling order.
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
      // 0.7 is the shortest gap between strikes, so even at full pace one strike's rockets start
      // before the next begins.
      EXPECT_LT(next.delay, 0.7f) << "before the next strike";
      delay = next.delay;
    }
  }
}

TEST(EndlessRules, BombDefenceMinutesGrowMeanerAndShorterAndNeverStop) {
  EXPECT_EQ(BombMinuteTier(3), 0);
  EXPECT_EQ(BombMinuteTier(4), 1);
  EXPECT_EQ(BombMinuteTier(9), 1);
  EXPECT_EQ(BombMinuteTier(10), 2);
  EXPECT_EQ(BombMinuteTier(500), 2);
  // Minutes 0 to 9 last 60 seconds each, which puts the start of minute 10 at 600; it is the first
  // shorter one, at 58.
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

TEST(EndlessRules, MainTrackAndPrizeBox) {
  EXPECT_EQ(MainTrackThreshold(0), 30);
  EXPECT_EQ(MainTrackThreshold(4), 150);
  EXPECT_EQ(MainTrackReward(1).prize, Prize::Energy);
  EXPECT_EQ(MainTrackReward(3).rankingPoints, 240);
  struct Case {
    int draw;
    Prize::Kind prize;
  };
  // The draws 24 and 25 sit on either side of the step from coins to gems.
  const Case cases[] = {{0, Prize::Coins},     {24, Prize::Coins},     {25, Prize::Gems},
                        {50, Prize::Stones},   {60, Prize::PlaneKeys}, {80, Prize::DroneKeys},
                        {99, Prize::DroneKeys}};
  for (const Case& c : cases) {
    EXPECT_EQ(PrizeBoxReward(c.draw).prize, c.prize) << c.draw;
  }
}

TEST(EndlessRules, TheWeekEndsOnTheStoredMonday) {
  const DateTime sunday(2026, 12, 27, 15);
  const DateTime monday(2026, 12, 28, 9);
  EXPECT_EQ(NextMondayAfter(sunday), "2026-12-28");
  // On a Monday the next one is a week away, not the same day.
  EXPECT_EQ(NextMondayAfter(monday), "2027-01-04");
  EXPECT_TRUE(WeekIsOver("2026-12-28", monday));
  EXPECT_FALSE(WeekIsOver("2026-12-28", sunday));
  // Text that cannot be read as a date counts as a finished week.
  EXPECT_TRUE(WeekIsOver("not a date", sunday));
  EXPECT_TRUE(WeekIsOver("", sunday));
}
