#include <gtest/gtest.h>

#include "rewards/clock_rules.h"

namespace {

TEST(EnergyCatchUpTest, CreditsWhatRegeneratedAway) {
  struct Case {
    EnergyState before;
    double away;
    EnergyState after;
  };
  const Case cases[] = {
      {{95, 40}, 300, {98, 10}},         // three units, and 30 s into the next
      {{99, 20}, 50, {100, 60}},         // the countdown passes zero: one more unit
      {{10, 90}, 3 * 86400, {100, 90}},  // days away fill to the cap, and no further
      {{150, 90}, 600, {150, 90}},       // above the cap from rewards: nothing taken, nothing added
      {{50, 30}, -40, {50, 70}},         // a stamp ahead of the clock lengthens the countdown
      {{50, 30}, 0.9, {50, 30}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(EnergyCatchUp(test.before, 100, test.away), test.after)
        << test.before.energy << " " << test.before.timer << " " << test.away;
  }
}

TEST(EnergyTickTest, OneUnitEveryNinetyLobbySeconds) {
  EnergyState state{0, 90};
  int ticks = 0;
  while (state.energy == 0) {
    state = EnergyTick(state, 100);
    ++ticks;
  }
  EXPECT_EQ(ticks, 91);
  for (int tick = 0; tick < 90; ++tick) {
    state = EnergyTick(state, 100);
  }
  EXPECT_EQ(state.energy, 2);
  EXPECT_EQ(EnergyTick({100, 17}, 100), (EnergyState{100, 17}));
}

TEST(CountdownTest, ShowsHoursMinutesAndSeconds) {
  EXPECT_EQ(DayCountdown(86399), "23:59:59");
  EXPECT_EQ(DayCountdown(86400 + 61), "00:01:01");
  EXPECT_EQ(DayCountdown(-5), "00:00:00");
  EXPECT_EQ(LongCountdown(259200), "72:00:00");
  EXPECT_EQ(LongCountdown(-3725), "01:02:05");
  EXPECT_EQ(EnergyCountdown(90), "1:30");
  EXPECT_EQ(EnergyCountdown(9), "0:09");
}

}  // namespace
