/*
 * Checks the pure rules behind a run, with no game started: what a loadout gives, which scenery a
 * stage has and what an endless run costs. Each test walks a table of inputs and expected results,
 * chosen mostly at the edges where a rule changes.
 */
#include "core/run_rules.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/stage_rules.h"

namespace {

TEST(RunLoadout, BombsRadiusDamageAndShieldFollowDroneStandingAndBuff) {
  struct Case {
    RunLoadout loadout;
    int bombs;
    float radius;
    float damage;
    bool shielded;
  };
  // Members not named keep their defaults, so the first row is the bare loadout. The third and
  // fourth rows differ only in abilityRank4: rank 6 lifts the radius from 4 to 6 and the damage by
  // a fifth, from 39 to 46.8.
  const Case cases[] = {
      {{}, 1, 2, 30, false},
      {{.drone = 7, .droneGrade = GradeS, .premium = true, .bombBuff = true}, 4, 4, 39, false},
      {{.drone = 3, .droneGrade = GradeS}, 1, 4, 39, true},
      {{.drone = 3, .droneGrade = GradeS, .abilityRank4 = 6}, 1, 6, 46.8f, true},
      {{.drone = 0, .droneGrade = GradeS, .abilityRank4 = 2}, 1, 5, 49.5f, false},
      {{.drone = 1, .droneGrade = GradeA}, 1, 2, 39, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loadout.drone);
    EXPECT_EQ(c.loadout.Bombs(), c.bombs);
    EXPECT_FLOAT_EQ(c.loadout.PickUpRadius(), c.radius);
    EXPECT_FLOAT_EQ(c.loadout.BombDamage(), c.damage);
    EXPECT_EQ(c.loadout.StartsShielded(), c.shielded);
  }
}

TEST(StageScenery, EachChapterHasItsGroundAndLooksAheadOnThreeSixAndNine) {
  // Chapters are ten stages long and count from 0. Stage 19 lies in chapter 1 but ends in 9, so it
  // shows background 2; stage 140 closes chapter 13 and keeps 13.
  const std::pair<int, int> backgrounds[] = {{1, 0},  {10, 0},   {13, 2},
                                             {19, 2}, {140, 13}, {139, 14}};
  for (const auto& [stage, background] : backgrounds) {
    EXPECT_EQ(BackgroundOfStage(stage), background) << stage;
  }
  EXPECT_TRUE(IsNightStage(12));
  EXPECT_TRUE(IsNightStage(138));
  EXPECT_FALSE(IsNightStage(10));
  EXPECT_FALSE(IsNightStage(137));
}

TEST(EndlessRuns, TheThirdOfADayCostsAndThePriceStopsAtSixty) {
  // Indexed by the runs already flown that day.
  const int prices[] = {0, 0, 20, 40, 60, 60};
  for (int runs = 0; runs < 6; ++runs) {
    EXPECT_EQ(EndlessRunPrice(runs), prices[runs]) << runs;
  }
}

}  // namespace
