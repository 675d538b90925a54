#include "rewards/event_manager.h"
#include "core/game_mnger.h"
#include "game_fixture.h"
#include "rewards/events_prefs.h"

namespace {

using EventManagerTest = GameTest;

TEST(SeasonTest, WindowsIncludeTheirFirstAndLastDays) {
  const std::pair<DateTime, Season> days[] = {
      {DateTime(2026, 1, 1), Season::NewYear},     {DateTime(2026, 1, 31), Season::NewYear},
      {DateTime(2026, 2, 1), Season::None},        {DateTime(2026, 10, 14), Season::None},
      {DateTime(2026, 10, 15), Season::Halloween}, {DateTime(2026, 10, 31), Season::Halloween},
      {DateTime(2026, 11, 1), Season::None},       {DateTime(2026, 12, 14), Season::None},
      {DateTime(2026, 12, 15), Season::Christmas}, {DateTime(2026, 12, 31), Season::Christmas},
  };
  for (const auto& [date, season] : days) {
    EXPECT_EQ(SeasonOf(date), season) << date.Format();
  }
}

TEST_F(EventManagerTest, PumpkinsJoinRunsFiveTimesADayUntilSixtyAreShot) {
  Play("veteran 11\nclock 2026-10-20T10:00:00Z\nset Event_Halloween 2026\nstart\nwait 1");
  ASSERT_TRUE(GM->eventManager->OK_Halloween);
  Object* level = GM->OBJ_MainCanvas->AddChild("level");
  const auto spawnInARun = [&] {
    GM->GS = GameState::Gameplay;
    GM->OBJ_tempCurrentLevel = level;
    GM->eventManager->Check_HalloweenPumpkin();
    game.Wait(31);
    GM->GS = GameState::Lobby;
  };
  for (int run = 1; run <= 6; ++run) {
    spawnInARun();
    EXPECT_EQ(kPumpkinsSpawnedPref.Get(), std::min(run, 5)) << run;
  }
  kPumpkinsSpawnedPref.Set(0);
  kPumpkinsShotPref.Set(60);
  spawnInARun();
  EXPECT_EQ(kPumpkinsSpawnedPref.Get(), 0);
  EXPECT_EQ(level->ChildCount(), 5);
}

TEST_F(EventManagerTest, TheChristmasBoardStartsAfreshEachYearAndWaitsForAutomaticTime) {
  Play(R"(set Event_Christmas 2025
set Event_ChristmasReward 10
set Event_ChristmasAttend 1
set Event_ChristmasPack 1
veteran 11
clock 2026-12-15T10:00:00Z
start
wait 1
expect value Event_Christmas 2026
expect value Event_ChristmasReward 0
expect value Event_ChristmasPack 0)");
  game.world.automaticTime = false;
  Play("tap Go_ChristmasAttend\nexpect no-button Get_Reward\ntap Close_ChangeTimeAlert");
  game.world.automaticTime = true;
  Play("tap Go_ChristmasAttend\ntap Get_Reward\nexpect value Event_ChristmasReward 1");
}

TEST_F(EventManagerTest, APumpkinBouncesInsideTheView) {
  Play("veteran 11\nclock 2026-10-20T10:00:00Z\nstart");
  Object* pumpkin = Template("templates/events/pumpkin").Instantiate();
  for (int second = 0; second < 20; ++second) {
    game.Wait(1);
    const Vec2 at = Camera::WorldToViewport(pumpkin->Position());
    EXPECT_GE(at.x, 0.04f);
    EXPECT_LE(at.x, 0.96f);
    EXPECT_GE(at.y, 0.04f);
    EXPECT_LE(at.y, 0.96f);
  }
}

}  // namespace
