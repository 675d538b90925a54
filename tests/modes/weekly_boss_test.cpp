#include "modes/weekly_boss.h"
#include "core/game_mnger.h"
#include "core/run_end.h"
#include "game_fixture.h"
#include "modes/mode_scripts.h"

using WeeklyBossTest = GameTest;

namespace {

// A Sunday, when every kind is open: the ready panel of the second kind's first card.
constexpr std::string_view kSecondKindReady = R"(
clock 2026-03-15T12:00:00Z
veteran 55
start
tap Go_Map
wait 1
tap Go_WeeklyBoss
tap Select_WeeklyBoss 1
tap Select_BossLevel 0
)";

}  // namespace

TEST_F(WeeklyBossTest, AWonCardPaysLocksItsFighterForTheKindAndGivesTheCraftBack) {
  Play(kSecondKindReady);
  Play(kPickFirstCraft);
  Play(kTakeOff);
  Play("wait 5");
  EXPECT_EQ(GM->NUM_currentLevel, 20);
  Play("expect value WeeklyClear2_1 1");
  GM->runEnd->StageClear();
  // The carousel holds still while the card pays: a swipe or a tap then chooses no other card.
  Play(R"(
until WeeklyBossSelect 20
drag 250 620 -250 620 0.3
tap Select_BossLevel 1
wait 5
expect value WeeklyClear2_1 2
expect absent WeeklyClear2_2
expect value WeeklyBoss_Plane2 10000000
expect value gem 4
)");
  EXPECT_FALSE(GM->OK_backLock);
  EXPECT_EQ(GM->NUM_currentPlayer, GM->NUM_testPlayer);
  Play(R"(
tap Close_RewardPopup
tap Select_BossLevel 1
tap Go_PlaneMenu
expect no-button SelectPlane 0
tap Close_SelectMenu
back
tap Select_WeeklyBoss 0
tap Go_PlaneMenu
expect button SelectPlane 0
)");
}

TEST_F(WeeklyBossTest, KindsOpenByTheLocalWeekday) {
  Play("clock 2026-03-12T12:00:00Z\nveteran 45\nstart");
  WeeklyBoss& boss = *GM->weeklyBoss;
  boss.Check_Weekly();
  EXPECT_EQ(boss.currentDay, 3);
  boss.Select_WeeklyBoss(1);
  EXPECT_NE(GM->GS, GameState::WeeklyBossSelect);
}

TEST_F(WeeklyBossTest, TheDailyResetReopensEveryCard) {
  Play(R"(
veteran 45
set WeeklyClear3_4 2
set WeeklyClear1_2 1
set WeeklyBoss_Plane3 1
start
)");
  GM->weeklyBoss->Reset_WeeklyBoss();
  Play(R"(
expect value WeeklyClear3_4 0
expect value WeeklyClear1_2 0
expect value WeeklyBoss_Plane3 0
)");
}

// The level cards sit in a carousel, a card a third of its travel from the next; a swipe chooses
// the card it comes to rest on, and the carousel opens on the card chosen last without choosing
// again.
TEST_F(WeeklyBossTest, TheCarouselChoosesTheCardASwipeBringsToTheMiddle) {
  Play(R"(
clock 2026-03-15T12:00:00Z
veteran 55
set WeeklyBossSelect_2 2
start
tap Go_Map
wait 1
tap Go_WeeklyBoss
tap Select_WeeklyBoss 1
wait 1
)");
  WeeklyBoss& boss = *GM->weeklyBoss;
  const ScrollView& carousel =
      *GM->OBJ_MainCanvas->Parent()->Find("weeklyCarousel")->Get<ScrollView>();
  const auto restsOn = [&](int card) {
    EXPECT_NEAR(carousel.Position(), card / 3.0f, 0.002f);
    EXPECT_EQ(boss.LevelDiff, card);
    EXPECT_EQ(GM->NUM_needEnergy, card + 5);
  };
  restsOn(2);
  EXPECT_FALSE(boss.OK_alreadyCheck);
  // Let go short of half a card, it falls back; past it, the next card comes and is chosen.
  Play("drag -250 620 50 620 0.3\nwait 1");
  restsOn(2);
  Play("drag -250 620 250 620 0.3\nwait 1");
  restsOn(1);
  Play("drag 250 620 -250 620 0.3\nwait 1\ndrag 250 620 -250 620 0.3\nwait 1");
  restsOn(3);
  // A tapped card comes to the middle.
  Play("tap Select_BossLevel 0\nwait 1");
  restsOn(0);
  Play("tap Select_BossLevel 1\nwait 1\nback\ntap Select_WeeklyBoss 1\nwait 1");
  restsOn(1);
}
