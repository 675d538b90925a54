#include "core/tutorial.h"

#include <gmock/gmock.h>

#include <optional>

#include "core/core_prefs.h"
#include "driver/screen_reader.h"
#include "game_fixture.h"
#include "modes/challenge_mode.h"
#include "platform/services/services.h"

namespace {

class TutorialTest : public GameTest {
 protected:
  // The hangar's own buttons raise the levels and turn the page; here the test does.
  void Step(auto change) {
    change();
    Play("wait 0.2");
  }

  // What the stage result does after the first victory.
  void WinFirstStage() {
    kStageRecordPref[1].Set(1);
    GM->NUM_lastClearLevel = 2;
    GM->tutorial->FollowUpVictory();
    Play("wait 0.2");
  }

  bool ShopTabShown() const { return GM->OBJ_IconBtn[IconBtn_Shop]->IsActive(); }

  // Where the main hand points, when it shows.
  std::optional<Vec3> Hand() const {
    const Object* hand = GM->OBJ_MainCanvas->Parent()->Find("Tutorial")->Find("hand");
    return hand->IsActive() ? std::optional(hand->Position()) : std::nullopt;
  }

  Vec3 ButtonPlace(std::string_view operation) const {
    for (const NamedButton& button : TappableButtons()) {
      if (button.operation == operation) {
        return button.button->object->Position();
      }
    }
    ADD_FAILURE() << operation << " cannot be tapped";
    return {};
  }
};

TEST_F(TutorialTest, TheUpgradeLessonFollowsTheHangarToItsEndAndLeadsToTheSecondFlight) {
  Play("start\nwait 0.5");
  EXPECT_FALSE(ShopTabShown());
  WinFirstStage();
  Step([] { GM->GS = GameState::UpgradeMenu; });
  Step([] { GM->NUM_PlayerLevel[0] = 3; });
  Step([] { GM->OK_dronMenu = true; });
  Step([] { GM->NUM_DroneLevel[0] = 3; });
  EXPECT_FALSE(ShopTabShown());
  Play("wait 1");
  EXPECT_FALSE(ShopTabShown());
  Step([] { GM->GS = GameState::Lobby; });
  EXPECT_TRUE(ShopTabShown());
  EXPECT_FALSE(GM->OK_dronMenu);
  EXPECT_THAT(UnlockedAchievements(), testing::Contains("achievement.tutorial"));
  // The second flight: into the next stage's panel, where the lobby is given back in full.
  Play("tap Go_Map\nwait 0.5");
  EXPECT_TRUE(GM->OK_backLock);
  EXPECT_FALSE(GM->OBJ_IconBtn[IconBtn_DailyMission]->IsActiveSelf());
  Play("tap SelectLevel 2\nwait 0.2");
  EXPECT_TRUE(GM->OBJ_IconBtn[IconBtn_DailyMission]->IsActiveSelf());
}

// The first flight's lesson ends with its hand over the stage panel's start button. A popup that
// covers the button hides the hand, and closing it brings the hand back.
TEST_F(TutorialTest, TheHandStepsAsideWhileAPopupCoversItsButton) {
  Play("start\nwait 0.5\ntap Go_Map\nwait 0.5\ntap SelectLevel 1\nwait 0.5");
  const Object* hand = GM->OBJ_MainCanvas->Parent()->Find("Tutorial")->Find("hand");
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->IsActive());
  Play("tap Go_EnergyShop\nwait 0.5");
  EXPECT_FALSE(hand->IsActive());
  Play("tap Close_EnergyShop\nwait 0.5");
  EXPECT_TRUE(hand->IsActive());
  Play("tap Go_Shop 1\nwait 0.5");
  EXPECT_FALSE(hand->IsActive());
}

TEST_F(TutorialTest, LeavingTheHangarEarlyLeavesTheUpgradeLessonWaitingForItsLevels) {
  Play("start\nwait 0.5");
  WinFirstStage();
  Play("tap Go_UpgradeMunu\ntap Upgrade_Player\ntap Go_Lobby\nwait 1");
  EXPECT_FALSE(ShopTabShown());
  EXPECT_THAT(UnlockedAchievements(), testing::Not(testing::Contains("achievement.tutorial")));
  // Back in the hangar the lesson goes on where it was, and ends once the drone has its levels too.
  Play("tap Go_UpgradeMunu\nexpect text \"Free\"\nrepeat 2 tap Upgrade_Player\ntap Go_DronUpgrade");
  Play("repeat 2 tap Upgrade_Drone\ntap Go_Lobby\nwait 1");
  EXPECT_FALSE(ShopTabShown());
  Play("tap Go_UpgradeMunu\ntap Go_DronUpgrade\ntap Upgrade_Drone\ntap Go_Lobby\nwait 1");
  EXPECT_TRUE(ShopTabShown());
  EXPECT_THAT(UnlockedAchievements(), testing::Contains("achievement.tutorial"));
}

TEST_F(TutorialTest, AfterStageElevenNothingIsLockedAndTheFinishedLessonStaysOff) {
  Play("veteran 11\nstart\nwait 0.5\nexpect button Go_AbilityMenu\nexpect button Go_Shop 0");
  GM->NUM_PlayerLevel[0] = 3;
  GM->tutorial->OK_challengeTuto = true;
  GM->tutorial->Tutorial_Start();
  Play("wait 0.5");
  EXPECT_FALSE(GM->tutorial->IsEnabled());
  EXPECT_FALSE(GM->OK_backLock);
}

TEST_F(TutorialTest, TheChallengeLessonPointsAtTheFighterSlotThenAtTheDroneSlot) {
  // As after the win of stage 11 that opens the challenges.
  Play("veteran 11\nstart\nwait 0.5");
  GM->NUM_PlayerLevel[0] = 3;
  GM->tutorial->Tutorial_Start();
  Play("tap Go_Map\nwait 1\ntap Go_ChallengeMode\nwait 0.5");
  Play("tap Go_ChallengeMapSelect 0\nwait 0.5");
  ASSERT_TRUE(Hand());
  EXPECT_EQ(*Hand(), ButtonPlace("Go_PlaneMenu"));
  Play("tap Go_PlaneMenu\nwait 0.2");
  EXPECT_FALSE(Hand());
  Play("tap SelectPlane 0\nwait 0.5");
  ASSERT_TRUE(Hand());
  EXPECT_EQ(*Hand(), ButtonPlace("Go_DroneMenu"));
}

TEST_F(TutorialTest, TheSpecialMissionLessonLightsTheEndlessIconsMarkUntilItsMenuOpens) {
  Play("veteran 20\nstart\nwait 0.5");
  const Object& mark =
      *GM->OBJ_MainCanvas->Parent()->Find("OBJ_infinityIcon")->Find("infinityBadge");
  GM->tutorial->Start_sMission();
  Play("wait 0.5\ntap Go_Map\nwait 1");
  EXPECT_TRUE(mark.IsActive());
  Play("tap Go_InfinityMenu\nwait 0.5");
  EXPECT_FALSE(mark.IsActiveSelf());
}

TEST_F(TutorialTest, TheChallengeLessonEndsOnceAFighterAndADroneAreChosenOrTheDroneComesFirst) {
  for (const bool droneFirst : {false, true}) {
    Play("restart\nveteran 11\nstart\nwait 0.5");
    GM->NUM_PlayerLevel[0] = 3;
    GM->tutorial->Tutorial_Start();
    ChallengeMode& challenge = *GM->challengeMode;
    challenge.OK_planeEquip = false;
    challenge.OK_droneEquip = false;
    Step([] { GM->GS = GameState::ChallengeMapselect; });
    if (droneFirst) {
      Step([&] { challenge.OK_droneEquip = true; });
    } else {
      Step([] { GM->OK_raidSelectPopup = true; });
      Step([&] {
        GM->OK_raidSelectPopup = false;
        challenge.OK_planeEquip = true;
      });
      EXPECT_FALSE(GM->tutorial->OK_challengeTuto);
      Step([&] { challenge.OK_droneEquip = true; });
    }
    EXPECT_TRUE(GM->tutorial->OK_challengeTuto) << droneFirst;
    EXPECT_FALSE(GM->tutorial->IsEnabled()) << droneFirst;
  }
}

}  // namespace
