/*
 * Runs heals and regeneration in a flying stage and reads the result off the health slider.
 * StartRun sets the maximum to 100, so a share of the maximum reads directly as points. Play lets
 * game time pass between a call and its check.
 */
#include "core/hp_changes.h"

#include "core/game_mnger.h"
#include "core/run_rules.h"
#include "game_fixture.h"

namespace {

// The share starts at 0.3, gains 0.2 for an even drone from grade A and 0.1 when the third
// argument is 3. Drone 2 at grade A thus gets 0.6, while a 2 there adds nothing to drone 6's 0.5.
TEST(HpItem, HealsMoreWithAnEvenDroneFromGradeAAndWithTheAbility) {
  EXPECT_FLOAT_EQ(HpItemHealShare(1, GradeSSS, 0), 0.3f);
  EXPECT_FLOAT_EQ(HpItemHealShare(1, GradeD, 3), 0.4f);
  EXPECT_FLOAT_EQ(HpItemHealShare(2, GradeB, 0), 0.3f);
  EXPECT_FLOAT_EQ(HpItemHealShare(2, GradeA, 3), 0.6f);
  EXPECT_FLOAT_EQ(HpItemHealShare(6, GradeS, 2), 0.5f);
}

class HpChangesTest : public GameTest {
 protected:
  void StartRun(float hp) {
    FlyEmptyStageOne();
    GM->Slider_playerHp->SetMax(100);
    GM->Slider_playerHp->SetValue(hp);
  }

  float Hp() const { return GM->Slider_playerHp->Value(); }
};

TEST_F(HpChangesTest, AHealTakesTwentyTicksAndStopsAtFull) {
  StartRun(10);
  GM->hpChanges->Item_Hp();
  EXPECT_FLOAT_EQ(Hp(), 11.5f) << "the first tick comes at once";
  Play("wait 1");
  EXPECT_FLOAT_EQ(Hp(), 40);
  Play("expect text \"40\"");

  // Both heals run in full, 40 + 30 + 30. Had the second replaced the first, the health would end
  // at 71.5.
  GM->hpChanges->Item_Hp();
  GM->hpChanges->Item_Hp();
  Play("wait 1");
  EXPECT_FLOAT_EQ(Hp(), 100);
}

TEST_F(HpChangesTest, AnEvolvedDroneRegeneratesWhilePlayingOnly) {
  StartRun(50);
  GM->NUM_DroneGrade[GM->NUM_currentDrone] = GradeS;
  GM->hpChanges->PlayerHealingStart();
  Play("wait 3");
  EXPECT_FLOAT_EQ(Hp(), 50) << "grade S is not enough";

  GM->NUM_DroneGrade[GM->NUM_currentDrone] = GradeSS;
  GM->hpChanges->PlayerHealingStart();
  Play("wait 2.05");
  EXPECT_NEAR(Hp(), 50.6f, 0.001f);
  Play("back\nwait 5");
  EXPECT_NEAR(Hp(), 50.6f, 0.001f) << "a pause gains nothing";
  Play("tap Close_PauseMenu\nuntil Gameplay 3");
  // One spell outside Gameplay ends the regeneration for good; coming back does not revive it.
  GM->GS = GameState::Continue;
  Play("wait 3");
  GM->GS = GameState::Gameplay;
  Play("wait 3");
  EXPECT_NEAR(Hp(), 50.6f, 0.001f) << "the regeneration ended with the fighter's loss";
}

}  // namespace
