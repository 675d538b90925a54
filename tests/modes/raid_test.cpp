/*
 * Checks how the raid stores damage, pays tiers and resets, by calling RaidMnger on a started game
 * and reading the save back. No raid is flown: the damage tests open the raid menu and mark a run
 * as played, while the reset tests prepare the save before the start.
 */
#include "core/game_mnger.h"
#include "game_fixture.h"
#include "modes/mode_prefs.h"
#include "modes/raid_mnger.h"

using RaidTest = GameTest;

namespace {

constexpr std::string_view kRaidMenu = R"(
veteran 35
set Raid_Buff 3
start
tap Go_Map
wait 1
tap Go_RaidMenu true
wait 1
)";

}  // namespace

TEST_F(RaidTest, ARunsDamageCountsUpPaysTheTierItPassesAndSetsTheBest) {
  Play(kRaidMenu);
  RaidMnger& raid = *GM->raid;
  raid.isRaidPlayed = true;
  // 30 percent of the pool is 8160, past the first tier at 5440 but short of the second, so one
  // reward of 3000 coins is due.
  raid.Store_BossDamage(0.3f * kRaidPool);
  Play(R"(
wait 3
expect value Raid_Reward 1
expect value coin 3000
expect value Raid_BestScore3 8160
)");
  // The next tier waits for its share of the pool.
  EXPECT_EQ(raid.NUM_raidReward, 1);
}

TEST_F(RaidTest, ADamageStoredAfterTheCycleEndedIsNotCarriedIntoTheNext) {
  Play(kRaidMenu);
  RaidMnger& raid = *GM->raid;
  raid.isRaidPlayed = true;
  // The reset must fall between the played run and its store; that order is the case under test.
  raid.Raid_Reset();
  raid.Store_BossDamage(20000);
  Play("wait 2\nexpect value Raid_BossDamage 0.0\nexpect value Raid_Reward 0");
}

TEST_F(RaidTest, TheDailyResetFreesTheFightersAndTurnsTheBuff) {
  Play(R"(
veteran 35
set Raid_Buff 3
set Raid_Plane 10000001
start
)");
  // The packed value marks fighters 0 and 7 as used, and buff 3 is the last, so the turn wraps to
  // 0.
  GM->raid->Raid_PlaneReset();
  Play("expect value Raid_Plane 0\nexpect value Raid_Buff 0");
  EXPECT_EQ(GM->raid->NUM_buffPlane, (std::array<int, 2>{0, 4}));
}

TEST_F(RaidTest, NothingResetsBeforeStage30IsCleared) {
  Play(R"(
veteran 20
set Raid_Buff 2
set Raid_BossDamage 500.0
start
)");
  GM->raid->Raid_Reset();
  Play("expect value Raid_Buff 2\nexpect value Raid_BossDamage 500.0");
}
