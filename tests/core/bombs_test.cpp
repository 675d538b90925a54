/*
 * Checks the bomb and skill rules as plain functions, then in simulated runs through the buttons,
 * gauges, shield and game speed. StartRun brings a chosen fighter to the point where the controls
 * are shown; a test then sets grades or bomb counts, fires, and waits. Many waits sit just before
 * or after a gauge fills, so a change to a refill rate or gauge size means working them out again.
 */
#include "core/bombs.h"

#include "core/bomb_rules.h"
#include "core/game_mnger.h"
#include "core/run_hud.h"
#include "fighter/player.h"
#include "game_fixture.h"
#include "rewards/quest_manager.h"

namespace {

TEST(BombRules, SkillGaugeAndShieldFollowRankGradeAndFighter) {
  EXPECT_EQ(SkillGaugeMax(0), 60);
  // 3 and 4 lie on either side of the first step, where the gauge drops from 60 to 54.
  EXPECT_EQ(SkillGaugeMax(3), 60);
  EXPECT_EQ(SkillGaugeMax(4), 54);
  EXPECT_EQ(SkillGaugeMax(8), 48);

  EXPECT_TRUE(HasFastSkillRefill(3, GradeS));
  EXPECT_FALSE(HasFastSkillRefill(3, GradeA));
  EXPECT_FALSE(HasFastSkillRefill(0, GradeSSS)) << "its ultimate shields it instead";
  EXPECT_FALSE(HasFastSkillRefill(6, GradeSSS));

  // Fighter 6 at grade S keeps the shield only while the last argument is true; fighter 3 doesn't
  // keep it even at SSS.
  EXPECT_TRUE(KeepsShieldAfterBomb(6, GradeS, true));
  EXPECT_FALSE(KeepsShieldAfterBomb(6, GradeS, false));
  EXPECT_FALSE(KeepsShieldAfterBomb(3, GradeSSS, true));
  EXPECT_FALSE(KeepsShieldAfterBomb(0, GradeA, true));

  // 7 has a show of its own, while numbers outside the range, such as 8 and -1, fall back to show
  // 0.
  EXPECT_EQ(BombShowOf(7), 7);
  EXPECT_EQ(BombShowOf(8), 0);
  EXPECT_EQ(BombShowOf(-1), 0);
}

class BombsTest : public GameTest {
 protected:
  // A run of a cleared stage 1, so without the tutorial, with its controls in hand.
  void StartRun(int fighter = 0) {
    Play("veteran 11\nstart");
    // Set after start, which the veteran line precedes, and before GameStart, so the run begins
    // with this fighter.
    GM->NUM_currentPlayer = fighter;
    Play("tap Go_Map\nwait 0.5\ntap SelectLevel 1\ntap GameStart");
    EmptyTheStage();
    Play("until Gameplay\nwait 7");
    GM->hud->ShowControls(true);
  }

  Bombs& bombs() { return *GM->bombs; }
};

TEST_F(BombsTest, ABombEmptiesItsGaugeAndTheLastOneTakesTheGaugeAway) {
  StartRun();
  GM->NUM_bombItem = 2;
  Play("tap Skill_Bomb01");
  EXPECT_EQ(GM->NUM_bombItem, 1);
  EXPECT_LT(bombs().BombSlider->Value(), 1) << "the refill starts from nothing";
  EXPECT_FALSE(bombs().BTN_bomb->IsInteractable());
  Play("expect text \"1\"");

  // On game time, which the show slows for a moment.
  const float refill = bombs().BombSlider->Max() / kBombRefillRate + 1.5f;
  // One second short of the computed refill the button must still be off, and the next second must
  // bring it on.
  Play(fmt::format("wait {}", refill - 1));
  EXPECT_FALSE(bombs().BTN_bomb->IsInteractable());
  Play("wait 1");
  EXPECT_TRUE(bombs().BTN_bomb->IsInteractable());
  Play("tap Skill_Bomb01");
  EXPECT_EQ(GM->NUM_bombItem, 0);
  Play(fmt::format("wait {}", refill));
  EXPECT_FALSE(bombs().BombSlider->object->IsActive()) << "no bomb left, no gauge";
  EXPECT_FALSE(bombs().BTN_bomb->IsInteractable());
}

TEST_F(BombsTest, ABombWaitsForAFullGaugeAndCountsTheSecretQuests) {
  StartRun();
  GM->NUM_bombItem = 3;
  bombs().BombSlider->SetValue(bombs().BombSlider->Max() - 1);
  // Called directly, not tapped, so the gauge check in the method is tested even if the button is
  // disabled.
  bombs().Skill_Bomb01();
  EXPECT_EQ(GM->NUM_bombItem, 3) << "a gauge short of full does nothing";

  const int before = GM->questManager->OK_secretQuest6;
  // The gauge is filled by hand before each bomb, as a bomb empties it. Two bombs take the stock
  // from 3 to 1 and raise the quest's value by 2; despite its prefix, that value is a count.
  for (int bomb = 0; bomb < 2; ++bomb) {
    bombs().BombSlider->SetValue(bombs().BombSlider->Max());
    bombs().Skill_Bomb01();
  }
  EXPECT_EQ(GM->NUM_bombItem, 1);
  EXPECT_EQ(GM->questManager->OK_secretQuest6, before + 2);
}

TEST_F(BombsTest, TheBombShieldsForTwoSecondsUnlessTheUltimateShieldsOn) {
  StartRun(3);
  GM->NUM_PlayerGrade[3] = GradeSSS;
  Play("tap Skill_Bomb01");
  EXPECT_TRUE(GM->player->OK_shield);
  Play("wait 3");
  EXPECT_FALSE(GM->player->OK_shield);

  // StartRun plays start itself, so a second run in one test needs a restart first.
  Play("restart");
  StartRun(6);
  GM->NUM_PlayerGrade[6] = GradeS;
  Play("tap Skill_Bomb01");
  // Set after the tap but before the wait, so the ultimate counts as firing when the bomb's two
  // seconds run out.
  GM->player->OK_SkillFire = true;
  Play("wait 3");
  EXPECT_TRUE(GM->player->OK_shield);
}

TEST_F(BombsTest, EveryFightersShowSlowsTheGameAndGivesItBack) {
  for (int fighter = 0; fighter < Bombs::kShowCount; ++fighter) {
    SCOPED_TRACE(fighter);
    StartRun(fighter);
    Play("tap Skill_Bomb01");
    // The lowest of 60 samples is kept, because the slow motion is brief and comes at a different
    // moment in different shows.
    float slowest = 1;
    for (int frame = 0; frame < 60; ++frame) {
      Play("wait 0.02");
      slowest = std::min(slowest, Time::Scale());
    }
    EXPECT_LE(slowest, 0.5f) << "each show has its moment of slow motion";
    Play("wait 2");
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    Play("restart");
  }
}

TEST_F(BombsTest, TheSkillRefillsOnceFastForAnEvolvedFighter) {
  StartRun(3);
  GM->NUM_PlayerGrade[3] = GradeS;
  Play("tap Skill_Powup01");
  EXPECT_FALSE(bombs().BTN_skill->IsInteractable());
  Play("wait 6.5");
  EXPECT_TRUE(bombs().BTN_skill->IsInteractable()) << "60 at 10 a second";
  // The fast refill is used up. After 60 s at 0.5 a second the gauge holds about 30 of 60; the
  // further 61 s bring it to 60.5, just past full.
  Play("tap Skill_Powup01\nwait 60");
  EXPECT_FALSE(bombs().BTN_skill->IsInteractable()) << "afterwards 0.5 a second";
  Play("wait 61");
  EXPECT_TRUE(bombs().BTN_skill->IsInteractable());
}

TEST_F(BombsTest, TheTutorialHintsBombThenSkillAndGivesTheBombBack) {
  // Without the veteran line stage 1 is not yet cleared, so the tutorial runs. That is why this
  // test doesn't use StartRun.
  Play("start\ntap Go_Map\nwait 0.5\ntap SelectLevel 1\ntap GameStart\nuntil Gameplay\nwait 7");
  GM->hud->ShowControls(true);
  ASSERT_EQ(GM->NUM_bombItem, 1);
  // The bomb must come before the skill, in the order the hints ask for them. It takes the stock
  // from 1 to 0, so the 1 expected below can only be the bomb given back.
  Play("tap Skill_Bomb01\nwait 2.2");
  Play("tap Skill_Powup01\nwait 4");
  EXPECT_EQ(GM->NUM_bombItem, 1) << "the bomb comes back once its gauge is full";
  EXPECT_TRUE(bombs().BTN_skill->IsInteractable());
}

}  // namespace
