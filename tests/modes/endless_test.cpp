/*
 * Runs the endless modes' bookkeeping inside the game: storing a run's score, paying weekly goals,
 * claiming the main track, and the daily and weekly resets. Most tests prepare the save and the
 * screen, set the result or clock, and call the mode's method directly instead of flying a run.
 * The score count-up takes time, so scripts wait before reading what it leaves.
 */
#include "core/game_mnger.h"
#include "game_fixture.h"
#include "modes/game_mode_infinity.h"
#include "modes/mode_prefs.h"
#include "modes/mode_scripts.h"

using EndlessTest = GameTest;

namespace {

// Ends a bomb-defence run of that many kills on the sub-mode screen and lets the count finish.
void EndBombRun(int kills) {
  // The kills must be set first, since the result takes its score from them. On return the
  // count-up is still running and the back key is locked, so callers wait before they check the
  // outcome.
  GM->NUM_PlayerDestroyEnemies = kills;
  GM->infinityMode->Result_Infinity();
  EXPECT_TRUE(GM->OK_backLock);
}

}  // namespace

TEST_F(EndlessTest, ARunStoresItsScoreAndPaysTheGoalsItPasses) {
  // The week's total goes from 150 to 450, which passes two goals worth 46 medals together. The
  // best score stays at 400 because this run made only 300.
  Play(OnEndlessScreen(25, 1, "set InfinityBomb_TotalScore 150\nset InfinityBomb_BestScore 400"));
  EndBombRun(300);
  Play("wait 3");
  EXPECT_FALSE(GM->OK_backLock);
  Play(R"(
expect value InfinityBomb_Score 300
expect value InfinityBomb_BestScore 400
expect value InfinityBomb_TotalScore 450
expect value InfinityBomb_RewardDone 2
expect value Infinity_Medal 46
expect value Infinity_TotalMedal 46
)");
}

TEST_F(EndlessTest, ALowerSecondRunIsNoRecord) {
  Play(OnEndlessScreen(25, 1));
  EndBombRun(50);
  Play("wait 3");
  EXPECT_EQ(GM->infinityMode->tmep_BestScore, 50);
  EndBombRun(20);
  Play("wait 3\nexpect value InfinityBomb_BestScore 50\nexpect value InfinityBomb_Score 20");
  EXPECT_EQ(GM->infinityMode->tmep_BestScore, 50);
}

TEST_F(EndlessTest, ARocketRunLeftBeforeItsClockScoresNothing) {
  Play(OnEndlessScreen(25, 2));
  GM->infinityMode->roket_PlayTime = 95;
  GM->infinityMode->Result_Infinity();
  Play("wait 3\nexpect value InfinityRoket_Score 95");
  // The clock is not set again, so this result must score 0: the first one has used up the 95
  // seconds. The total therefore stays at 95.
  GM->infinityMode->Result_Infinity();
  Play("wait 3\nexpect value InfinityRoket_Score 0\nexpect value InfinityRoket_TotalScore 95");
}

TEST_F(EndlessTest, TheMainTrackIsClaimedInTurnAndTheBoxKeepsTheRest) {
  // Four steps are already claimed, so the fifth is next. It costs 150 of the 170 medals, leaves
  // 20, and sets the claimed count back to 0 for another round.
  Play(R"(
veteran 25
set Select_Flag 1
set UserFlag 1
set Infinity_Medal 170
set InfinityMain_RewardDone 4
start
tap Go_Map
wait 1
tap Go_InfinityMenu
expect button Get_InfinityMainReward 4
tap Get_InfinityMainReward 4
expect value InfinityMain_RewardDone 0
expect value Infinity_Medal 20
)");
  // Step 2 cannot be claimed before step 1.
  GM->infinityMode->Get_InfinityMainReward(1);
  Play("expect value InfinityMain_RewardDone 0");
}

TEST_F(EndlessTest, TheDailyResetFreesTheRunsAndTheWeekRollsOverOnMonday) {
  Play(R"(
clock 2026-03-15T12:00:00Z
veteran 25
set Select_Flag 1
set UserFlag 1
set InfinityBomb_Play 5
set InfinityRoket_TotalScore 700
set InfinityRoket_RewardDone 3
set InfinityRoket_BestScore 700
set Infinity_ResetDay "2026-03-16"
start
)");
  // It is still Sunday, the day before the stored reset day, so the daily plays are cleared but
  // the week's total must survive.
  GM->infinityMode->Reset_Infinity();
  Play(R"(
expect value InfinityBomb_Play 0
expect value InfinityBomb_Renewal 1
expect value InfinityRoket_TotalScore 700
clock 2026-03-16T00:30:00Z
)");
  // Half an hour into the stored Monday the week is over. Total and claimed goals are cleared, the
  // best score is kept, and the reset day moves on by seven days.
  GM->infinityMode->Reset_Infinity();
  Play(R"(
expect value InfinityRoket_TotalScore 0
expect value InfinityRoket_RewardDone 0
expect value InfinityRoket_BestScore 700
expect value Infinity_ResetDay "2026-03-23"
)");
}

// The map icon's badge comes with each day's reset past stage 20 and goes when the menu is opened.
TEST_F(EndlessTest, TheMapIconsBadgeMarksANewDayUntilTheMenuOpens) {
  Play("veteran 25\nset Select_Flag 1\nset UserFlag 1\nstart\ntap Go_Map\nwait 1");
  // The icon is searched for from the topmost object, reached by climbing from the hub's own.
  Object* root = GM->object;
  while (root->Parent() != nullptr) {
    root = root->Parent();
  }
  const Object* badge = root->Find("OBJ_infinityIcon")->Find("infinityBadge");
  ASSERT_NE(badge, nullptr);
  GM->infinityMode->Reset_Infinity();
  EXPECT_TRUE(badge->IsActive());
  Play("tap Go_InfinityMenu");
  EXPECT_FALSE(badge->IsActive());
  Play("back\nwait 0.5");
  // Coming back to the map must not bring the badge back; that takes another reset.
  EXPECT_FALSE(badge->IsActive());

  GM->NUM_lastClearLevel = 20;
  GM->infinityMode->Reset_Infinity();
  EXPECT_FALSE(badge->IsActive()) << "no badge before the mode opens";
}
