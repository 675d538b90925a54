/*
 * Checks the rules that price and lock stages, then the panel that applies them. The fixture tests
 * write stars and energy into the save, start the game, open a stage from the map and read the
 * state, the chosen difficulty or the cost label. A restart between cases makes the game begin
 * again from the altered save.
 */
#include "core/stage_panel.h"

#include "core/game_mnger.h"
#include "core/palette.h"
#include "core/stage_rules.h"
#include "game_fixture.h"

namespace {

TEST(StageRules, EnergyAndRecommendedLevelsRiseByChapter) {
  // The cost is 5 plus the number of whole chapters before the stage, held at 15: stage 100 has
  // nine before it and costs 14, while stage 140 has thirteen and still costs 15.
  const std::pair<int, int> energy[] = {{1, 5}, {10, 5}, {11, 6}, {100, 14}, {101, 15}, {140, 15}};
  for (const auto& [stage, cost] : energy) {
    EXPECT_EQ(EnergyCostOf(stage), cost) << stage;
  }
  const std::pair<int, int> droneLevels[] = {{11, 3},  {12, 4},   {40, 15},
                                             {41, 16}, {100, 75}, {101, 81}};
  for (const auto& [stage, level] : droneLevels) {
    EXPECT_EQ(RecommendedDroneLevel(stage, Difficulty_Easy), level) << stage;
  }
  EXPECT_EQ(StarGateOf(20), 20);
  // Zero means that the stage has no gate.
  EXPECT_EQ(StarGateOf(21), 0);
  EXPECT_EQ(StarGateOf(140), 463);
}

class StagePanelTest : public GameTest {};

TEST_F(StagePanelTest, AStarGateOpensWithEnoughStarsAndNeverAgainOnceCleared) {
  // Nineteen stages with one star each fall one short of the 20 that stage 20 asks for. Raising
  // stage 19 to two stars closes the gap.
  Play("stages 1 19 1\nstart\ntap Go_Map\nwait 0.5\ntap SelectLevel 20");
  Play("expect text \"19/20\"\nexpect button Go_LockStarPopupStage1\nexpect state MapMenu");
  Play("tap Go_LockStarPopupStage1\nexpect state MapSelectMenu\nexpect text \"Stage 1\"");

  Play("restart\nset 19 2\nstart\ntap Go_Map\nwait 0.5\ntap SelectLevel 20");
  Play("expect state MapSelectMenu\nexpect text \"Stage 20\"");

  // With the other stars taken away, only stage 20's own clear can open it.
  Play("restart\nstages 1 19 0\nset 20 1\nstart\ntap Go_Map\nwait 0.5\ntap SelectLevel 20");
  Play("expect state MapSelectMenu");
}

TEST_F(StagePanelTest, OpensOnTheNextDifficultyAndChargesByChapter) {
  // One star on stage 3 leads on to Normal. Stage 5 has all three, so there is no harder level to
  // offer and the panel stays on Hard.
  Play("veteran 11\nset 3 1\nset 5 3\nstart\ntap Go_Map\nwait 0.5");
  Play("tap SelectLevel 3");
  EXPECT_EQ(GM->NUM_currentDifficulty, Difficulty_Normal);
  Play("back\nwait 0.5\ntap SelectLevel 5");
  EXPECT_EQ(GM->NUM_currentDifficulty, Difficulty_Hard);
  Play("back\nwait 0.5\ntap SelectLevel 11");
  EXPECT_EQ(GM->NUM_needEnergy, 6);
  Play("tap GameStart\nexpect value energy 94");
}

// The cost reads short while the energy is below it, a member's too, since the count is what it
// tells; it turns white once the energy has grown to it.
TEST_F(StagePanelTest, TheCostReadsShortWhileTheEnergyIsBelowIt) {
  for (const bool member : {false, true}) {
    SCOPED_TRACE(member);
    Play("restart\nveteran 11\nset energy 4\nstart");
    GM->OK_PremiumMember = member;
    Play("tap Go_Map\nwait 0.5\ntap SelectLevel 3");
    const Label& cost = *GM->OBJ_MainCanvas->Find("TXT_energyPlay")->Get<Label>();
    EXPECT_EQ(cost.color, kShortColor);
    // Stage 3 costs 5, so this just reaches the price: equal counts as enough. The wait gives the
    // open panel time to take up the new count.
    GM->NUM_energy = 5;
    Play("wait 1.1");
    EXPECT_EQ(cost.color, kWhite);
  }
}

}  // namespace
