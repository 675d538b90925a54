/*
 * Flies a run in each lending mode and ends it in each of four ways, checking that the equipped
 * pair comes back. StartLentRun equips one pair, picks another on the mode's ready panel and takes
 * off; the test body then ends the run, and ExpectOwnCraft compares both the running game and the
 * save. Mode and ending are separate parameters, so every mode meets every ending.
 */
#include <array>
#include <string>

#include "core/continue_offer.h"
#include "core/game_mnger.h"
#include "core/run_end.h"
#include "game_fixture.h"
#include "modes/mode_scripts.h"

namespace {

// The raid, the challenges and the day-of-week bosses lend the fighter and drone picked for a run.
// However the run ends, the player's own pair flies again, and the save never held the lent one.
enum class WayOut { Win, Loss, Leave, Kill };

// `open` leads from the map to the ready panel. `menu` is the screen awaited after the run and
// also begins the test's name, so it must hold only characters that GoogleTest accepts there.
struct LentRun {
  const char* mode;
  const char* open;
  const char* menu;
};

constexpr LentRun kModes[] = {
    {"raid", "tap Go_RaidMenu true\nwait 1", "RaidMenu"},
    {"challenge", "tap Go_ChallengeMode\ntap Go_ChallengeMapSelect 0", "ChallengeMapselect"},
    {"weekly boss", "tap Go_WeeklyBoss\ntap Select_WeeklyBoss 0\ntap Select_BossLevel 0",
     "WeeklyBossSelect"},
};

class LentCraftTest : public GameTest,
                      public testing::WithParamInterface<std::tuple<LentRun, WayOut>> {
 protected:
  // The player flies fighter 3 with drone 2; the run is lent fighter 1 and drone 1.
  void StartLentRun(const LentRun& mode) {
    // Unlock keys count from 1 and the current ones from 0: playerUnlock3 belongs to currentPlayer
    // 2, droneUnlock2 to currentDrone 1.
    Play(R"(
clock 2026-03-15T12:00:00Z
veteran 45
set playerUnlock3 1
set droneUnlock2 1
set currentPlayer 2
set currentDrone 1
start
tap Go_Map
wait 1
)");
    Play(mode.open);
    Play(kPickFirstCraft);
    Play(kTakeOff);
    Play("wait 6");
    // Without this check a run that lent nothing would pass the later ones.
    ASSERT_EQ(GM->NUM_currentPlayer, 0) << mode.mode;
    ASSERT_EQ(GM->NUM_currentDrone, 0) << mode.mode;
  }

  void ExpectOwnCraft(const char* mode) {
    EXPECT_EQ(GM->NUM_currentPlayer, 2) << mode;
    EXPECT_EQ(GM->NUM_currentDrone, 1) << mode;
    EXPECT_EQ(GM->OBJ_Player, GM->OBJ_AllPlayer[2]) << mode;
    Play("expect value currentPlayer 2\nexpect value currentDrone 1");
  }
};

TEST_P(LentCraftTest, EveryWayOutOfALentRunGivesTheEquippedCraftBack) {
  const auto& [mode, way] = GetParam();
  StartLentRun(mode);
  // In mid-flight the game holds 0 and 0 while the save keeps 2 and 1; the Kill case depends on
  // that.
  Play("expect value currentPlayer 2\nexpect value currentDrone 1");
  const std::string backInMenu = std::string("until ") + mode.menu + " 30\nwait 5";
  switch (way) {
    case WayOut::Win:
      GM->runEnd->StageClear();
      Play(backInMenu);
      break;
    case WayOut::Loss:
      // Opens the continue offer directly, so no defeat has to be flown.
      GM->continueOffer->ContinueStart();
      Play("until Continue\nwait 2.5\ntap Go_GameoverHome");
      Play(backInMenu);
      break;
    case WayOut::Leave:
      Play("back\ntap Pause_ExitGameConfirm\ntap Pause_GoHome");
      Play(backInMenu);
      break;
    case WayOut::Kill:
      Play("kill\nstart\nwait 1");
      break;
  }
  ExpectOwnCraft(mode.mode);
}

std::string RunName(const testing::TestParamInfo<std::tuple<LentRun, WayOut>>& info) {
  const auto& [mode, way] = info.param;
  std::string name = mode.menu;
  // The enum value is the index, so these words must keep WayOut's order: Loss is 1, which makes
  // RaidMenuLost.
  name += std::array{"Won", "Lost", "Left", "Killed"}[static_cast<int>(way)];
  return name;
}

INSTANTIATE_TEST_SUITE_P(Modes, LentCraftTest,
                         testing::Combine(testing::ValuesIn(kModes),
                                          testing::Values(WayOut::Win, WayOut::Loss, WayOut::Leave,
                                                          WayOut::Kill)),
                         RunName);

}  // namespace
