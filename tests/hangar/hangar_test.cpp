/*
 * Plays the hangar through script lines and checks what is left in the save, on the screen and
 * with the outside services. Taps count crafts from 0 while save keys count from 1, so
 * PlayerChoice 2 shows the craft of playerLevel3. Each test sets its save before the start, and a
 * restart keeps what was saved, so a second script can build on the first. Where a button is
 * hidden, the test calls the method behind it to show that the method refuses by itself.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game_fixture.h"
#include "hangar/craft_card.h"
#include "hangar/player_upgrade.h"
#include "hangar/roster.h"
#include "hangar/skill_info.h"
#include "platform/services/services.h"

using HangarTest = GameTest;

// Three level-ups are free and count for the mission all the same. The fourth costs 610, so 609
// coins are refused with level and coins unchanged, and after the restart exactly 610 buys it.
TEST_F(HangarTest, FirstLevelsAreFreeThenCostCoins) {
  Play(R"(
set coin 609
start
tap Go_UpgradeMunu
tap Upgrade_Player
tap Upgrade_Player
tap Upgrade_Player
expect value playerLevel1 3
expect value coin 609
expect value Mission_Upgrade 3
tap Upgrade_Player
expect value playerLevel1 3
expect value coin 609
)");
  Play(R"(
restart
set coin 610
tap Go_UpgradeMunu
tap Upgrade_Player
expect value playerLevel1 4
expect value coin 0
)");
}

// The save value currentDrone counts from 0, so 2 equips the drone of droneLevel3. Its first level
// costs the 100 coins of level 0 even though the first drone has not grown.
TEST_F(HangarTest, DroneLevelsAreFreeOnlyWithTheFirstDroneEquipped) {
  Play(R"(
set coin 100
set currentDrone 2
set droneUnlock3 1
start
tap Go_UpgradeMunu
tap Go_DronUpgrade
tap Upgrade_Drone
expect value droneLevel3 1
expect value coin 0
)");
}

// The gift lasts while the first fighter (the first drone, equipped) is low, on whichever card is
// shown; once the first one has grown, another card pays its price.
TEST_F(HangarTest, FreeLevelsFollowTheFirstCraftsWhicheverCardIsShown) {
  // The second fighter takes four free levels, because the first fighter stays at 0 throughout;
  // the absent keys at the end prove that the first crafts were not raised instead.
  Play(R"(
set coin 10000
set playerUnlock2 2
set droneUnlock2 2
start
tap Go_UpgradeMunu
tap PlayerChoice 1
tap Upgrade_Player
tap Upgrade_Player
tap Upgrade_Player
tap Upgrade_Player
expect value playerLevel2 4
expect value coin 10000
tap Go_DronUpgrade
tap DroneChoice 1
tap Upgrade_Drone
expect value droneLevel2 1
expect value coin 10000
expect absent playerLevel1
expect absent droneLevel1
)");
  // With both first crafts at 3 the gift is over: the fighter's step from 4 costs 780 and the
  // drone's step from 1 costs 100 + 80 = 180, which leaves 9040.
  Play(R"(
restart
set playerLevel1 3
set droneLevel1 3
tap Go_UpgradeMunu
tap PlayerChoice 1
tap Upgrade_Player
expect value playerLevel2 5
expect value coin 9220
tap Go_DronUpgrade
tap DroneChoice 1
tap Upgrade_Drone
expect value droneLevel2 2
expect value coin 9040
)");
}

TEST_F(HangarTest, LevelCapRefusesAndChangesNothing) {
  Play(R"(
set coin 99999
set playerLevel1 20
start
tap Go_UpgradeMunu
expect no-button Upgrade_Player
expect button Go_EvolveInfoMaxLevelBtn
)");
  // The screen no longer offers the button at the cap of 20, so the method is called directly and
  // has to find the cap itself.
  GM->playerUpgrade->Upgrade_Player();
  Play("expect value playerLevel1 20\nexpect value coin 99999");
}

TEST_F(HangarTest, EvolveBelowTheCapOnlyShakesTheHint) {
  // Pieces and gems cover the step, which needs 45 and 60, and the level is one short of 20. That
  // leaves the level as the only ground for refusal.
  Play(R"(
set gem 500
set playerLevel1 19
set playerPiece1 45
start
tap Go_UpgradeMunu
tap Go_EvolveInfoMenu 1
tap EvolveCheckGemBtn
expect state EvolveInfoMenu
expect value gem 500
expect value playerPiece1 45
expect absent playerGradePlus1
)");
}

// The save holds just what B+ asks for: level 70, 85 pieces and 400 gems. The price has to be read
// before the grade moves on, or that of the next grade would be charged. The first back comes too
// early and leaves the evolve screen open; after six seconds it works.
TEST_F(HangarTest, FullGradeStepSpendsThePriceBeforeTheStep) {
  Play(R"(
set gem 400
set playerGrade3 2
set playerGradePlus3 1
set playerLevel3 70
set playerPiece3 85
set playerUnlock3 1
set currentPlayer 2
start
tap Go_UpgradeMunu
tap Go_EvolveInfoMenu 1
expect text "B+"
tap EvolveCheckGemBtn
expect value playerGrade3 3
expect value playerGradePlus3 0
expect value playerPiece3 0
expect value gem 0
expect state EvolveMenu
back
expect state EvolveMenu
wait 6
back
expect state UpgradeMenu
)");
  // The roster in memory must follow the new grade too: the cap rises from 70 to 80.
  EXPECT_EQ(GM->roster->Fighter(2).maxLevel, 80);
}

TEST_F(HangarTest, DroneEvolveChargesThePriceItTested) {
  // Grade 1 of a drone needs level 40, 70 pieces and 150 gems, so everything is used up. The
  // values are checked again after kill and start, which shows that the grade and its payment were
  // both stored.
  Play(R"(
set gem 150
set droneLevel1 40
set droneGrade1 1
set dronePiece1 70
start
tap Go_UpgradeMunu
tap Go_DronUpgrade
tap Go_EvolveInfoMenu 1
tap EvolveCheckGemBtn
expect value droneGrade1 2
expect value gem 0
expect value dronePiece1 0
wait 1
kill
start
expect value droneGrade1 2
expect value gem 0
expect value dronePiece1 0
)");
}

TEST_F(HangarTest, TopGradeRefusesEvolves) {
  Play(R"(
set gem 9999999
set playerGrade1 6
set playerGradePlus1 1
set playerLevel1 150
set playerPiece1 999
start
tap Go_UpgradeMunu
expect no-button EvolveCheckGemBtn
)");
  // Evolve_Player works on the card in Num_CurrentPlane, so the first fighter is selected before
  // the direct call. Level, pieces and gems are plentiful, which leaves the top grade as the
  // reason to refuse.
  GM->playerUpgrade->Num_CurrentPlane = 0;
  GM->playerUpgrade->Evolve_Player();
  Play("expect value playerGrade1 6\nexpect value gem 9999999\nexpect value playerPiece1 999");
}

// The top button of the drone tab asks about the drone shown, whatever the fighter card says.
TEST_F(HangarTest, TheTopButtonTestsTheCardOfTheOpenTab) {
  // The fighter is at its top grade and could not evolve, while the drone stands at the cap of its
  // first grade and can.
  Play(R"(
set playerGrade1 6
set playerGradePlus1 1
set playerLevel1 150
set droneLevel1 20
start
tap Go_UpgradeMunu
tap Go_DronUpgrade
tap Go_EvolveInfoMaxLevelBtn
expect state EvolveInfoMenu
)");
  // The other way round, the topped-out drone keeps the menu shut, and going back to the fighter
  // tab makes the same button open it.
  Play(R"(
restart
set playerGrade1 0
set playerGradePlus1 0
set playerLevel1 20
set droneGrade1 6
set droneLevel1 140
tap Go_UpgradeMunu
tap Go_DronUpgrade
tap Go_EvolveInfoMaxLevelBtn
expect state UpgradeMenu
tap Go_PlayerUpgrade
tap Go_EvolveInfoMaxLevelBtn
expect state EvolveInfoMenu
)");
}

// The step normally costs 60 gems and the offer 10. With 9 it is refused, and the offer must still
// be there after the restart, when 10 gems buy it.
TEST_F(HangarTest, FirstEvolveOfferCostsFiftyLessAndIsKeptWhenRefused) {
  Play(R"(
set gem 9
set playerLevel1 20
set playerPiece1 45
start
tap Go_UpgradeMunu
tap Go_EvolveInfoMaxLevelBtn
tap EvolveFreeBtn
expect value gem 9
expect absent playerGradePlus1
)");
  // The count in memory is checked beside the saved one, as a refused purchase must change
  // neither.
  EXPECT_EQ(GM->NUM_gem, 9);
  Play(R"(
restart
set gem 10
tap Go_UpgradeMunu
tap Go_EvolveInfoMaxLevelBtn
tap EvolveFreeBtn
expect value gem 0
expect value playerGradePlus1 1
)");
}

TEST_F(HangarTest, LockedCraftsUnlockByStagesStarsOrGems) {
  // Choosing a card whose condition is met unlocks it at once, as with the second fighter and the
  // second drone. The third ones fall short and stay locked, with the fighter's card naming what
  // is missing. The sixth fighter is bought and takes all 1,200 gems.
  Play(R"(
stages 1 10 2
stages 21 21 1
set gem 1200
start
tap Go_UpgradeMunu
tap PlayerChoice 2
expect absent playerUnlock3
expect text "Very Hard"
tap PlayerChoice 1
expect value playerUnlock2 1
tap PlayerChoice 5
tap BuyPlayer
expect value playerUnlock6 1
expect value gem 0
tap Go_DronUpgrade
tap DroneChoice 1
expect value droneUnlock2 1
tap DroneChoice 2
expect absent droneUnlock3
)");
}

TEST_F(HangarTest, PassivesOfTheEquippedCraftHoldWhateverWasShown) {
  // The eighth fighter is shown but not equipped. Its 20 attack holds only while its card is open;
  // on the way to the lobby the bonuses must return to those of the equipped pair, or the next run
  // would fly with the wrong ones.
  Play(R"(
set playerGrade8 3
set playerUnlock8 2
start
tap Go_UpgradeMunu
tap PlayerChoice 7
expect hub NUM_playerAddAtk 20
tap Go_Lobby
expect hub NUM_playerAddAtk 0
expect hub NUM_playerAddDef 0
expect hub NUM_droneAddAtk 5
)");
}

TEST_F(HangarTest, SkillTextsFollowTheCraftShown) {
  Play(R"(
set playerUnlock8 2
set playerUnlock7 2
set playerGrade7 1
set playerGradePlus7 1
set playerLevel7 50
set playerPiece7 65
start
tap Go_UpgradeMunu
tap PlayerChoice 7
tap Go_SkillInfo 3
expect text "Attack +10%"
tap Go_SkillInfo 0
expect text "black hole"
)");
}

// Each craft starts at a grade of its own (the first two at D, then C, B and A by twos), so an
// evolve's new-skill panel tells only the slots above it. A save that puts a craft below its
// starting grade reaches another slot, and the panel keeps what it told before.
TEST_F(HangarTest, AnEvolvesNewSkillPanelTellsOnlyASlotTheCraftCanReach) {
  // An evolve from a plus step opens the slot numbered like the grade it reaches. The fourth
  // fighter starts at 1 and goes from 1+ to 2, so slot 2 is told. The eighth starts at 3 and is
  // put at 2+ here, so reaching 3 opens nothing above its start.
  Play(R"(
set gem 9999
set playerUnlock2 1
set playerGradePlus2 1
set playerPiece2 999
set playerUnlock3 1
set playerGrade3 0
set playerGradePlus3 1
set playerPiece3 999
set playerUnlock4 1
set playerGradePlus4 1
set playerPiece4 999
set playerUnlock7 1
set playerGrade7 1
set playerGradePlus7 1
set playerPiece7 999
set playerUnlock8 1
set playerGrade8 2
set playerGradePlus8 1
set playerPiece8 999
set playerGradePlus1 1
set playerGrade1 3
set playerPiece1 999
set droneUnlock2 1
set droneGrade2 1
set dronePiece2 999
set droneUnlock3 1
set droneGrade3 0
set dronePiece3 999
start
tap Go_UpgradeMunu
)");
  Object& panel = *GM->OBJ_MainCanvas->Parent()->Find("newSkillPanel");
  // Reads the panel's text, plate colour and icon together, so a panel that should stay as it was
  // is compared in full.
  const auto told = [&panel] {
    return std::tuple(panel.Find("text")->Get<Label>()->Text(),
                      panel.Find("plate")->Get<Image>()->color,
                      panel.Find("icon")->Get<Image>()->sprite);
  };
  const struct {
    std::string_view choose;
    int craft;
    int slot;
    bool tells;
  } cases[] = {
      {"PlayerChoice 1", 1, 1, true},
      {"PlayerChoice 2", 2, 1, false},
      {"PlayerChoice 3", 3, 2, true},
      {"PlayerChoice 6", 6, 2, false},
      {"PlayerChoice 7", 7, 3, false},
      {"PlayerChoice 0", 0, 4, true},
      {"Go_DronUpgrade\ntap DroneChoice 1", 1, 2, true},
      {"DroneChoice 2", 2, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choose);
    // Taken anew for each case, since the panel still holds what the last telling case wrote. The
    // order of the rows therefore matters: a row that tells nothing must leave the earlier text in
    // place.
    const auto before = told();
    Play(fmt::format("tap {}\ntap Go_EvolveInfoMenu 1\nexpect state EvolveInfoMenu", c.choose));
    // Read after the taps, because the seventh row switches to the drone tab and the eighth relies
    // on still being there.
    const CraftKind kind = GM->OK_dronMenu ? CraftKind::Drone : CraftKind::Fighter;
    if (c.tells) {
      EXPECT_EQ(std::get<0>(told()), SkillInfo::TextOf(kind, c.craft, c.slot));
      EXPECT_EQ(std::get<2>(told()), SkillInfo::IconOf(kind, c.craft, c.slot));
    } else {
      EXPECT_EQ(told(), before);
    }
    // The info menu must be closed before the next row can choose its card.
    Play("back");
    EXPECT_NE(GM->GS, GameState::EvolveInfoMenu);
  }
}

// What the hangar tells the games service: the crafts owned, each level-up once its card is left,
// and every box opened.
TEST_F(HangarTest, OwnershipLevelUpsAndBoxesAreReported) {
  Play(R"(
stages 1 21 1
set gem 2000
start
tap Go_UpgradeMunu
tap Upgrade_Player
tap Upgrade_Player
tap PlayerChoice 1
tap PlayerChoice 5
tap BuyPlayer
tap Go_SupplyMenu
tap Go_SupplyShuffle1 0
wait 3
)");
  // A superset is enough, as the same save may unlock other achievements. The second fighter comes
  // from the stages and the sixth from the 1,200 gems, so both ways of gaining a craft are
  // covered.
  EXPECT_THAT(UnlockedAchievements(),
              testing::IsSupersetOf({"achievement.plane_2", "achievement.plane_6"}));

  // Filters the recorded events by name and keeps their order, so other events sent on the way do
  // not disturb the counts.
  const auto sent = [this](std::string_view name) {
    std::vector<AnalyticsEvent> found;
    std::ranges::copy_if(game.world.events, std::back_inserter(found),
                         [&](const AnalyticsEvent& event) { return event.name == name; });
    return found;
  };
  // Two level-ups of the first fighter make one report, sent as the second card is chosen.
  const std::vector<AnalyticsEvent> levelUps = sent("level_up");
  // The single report carries level 2, the level reached when the card was left, and not one event
  // for each tap.
  ASSERT_EQ(levelUps.size(), 1U);
  EXPECT_THAT(levelUps.front().parameters,
              testing::ElementsAre(AnalyticsParameter{"character", "Plane_1"},
                                   AnalyticsParameter{"level", std::int64_t{2}}));
  const std::vector<AnalyticsEvent> boxes = sent("SupplyBoxOpen");
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes.front().parameters.front(), (AnalyticsParameter{"SupplyBox", "PlaneSupply1"}));
}
