#include <fstream>

#include "game_fixture.h"

// A save damaged between two launches is replaced by its last good copy, and the player is told so
// by a warning that closes on screen and hands the lobby back.
TEST(SaveWarningTest, ADamagedSaveIsToldAndTheWarningCloses) {
  Simulation game;
  game.Save().SetInt("CheckGDPR", 1);
  // The good copy is taken as a launch finds a save.
  RunScript(game, "veteran 11\nstart\nwait 1\nrestart\nstart\nwait 1\nexpect no-text \"Warning\"");
  game.Quit();
  std::ofstream(game.DataFolder() / "save.sqlite", std::ios::binary | std::ios::trunc)
      << "not a save at all";
  RunScript(game, R"(
start
wait 1
expect text "last good copy was restored"
expect no-button Go_Map
tap Close_SaveWarning
wait 0.6
expect no-text "last good copy"
expect state Lobby
tap Go_Map 0
expect state MapMenu
)");
}

// An account file that cannot be used is told at the start, and again when the account menu's
// sign-in fails for it.
TEST(SaveWarningTest, AnAccountFileThatCannotBeUsedIsTold) {
  Simulation game;
  game.Save().SetInt("CheckGDPR", 1);
  RunScript(game, "veteran 11\nstart\nwait 1\n");
  game.Quit();
  remove(game.DataFolder() / "profile.sqlite");
  create_directory(game.DataFolder() / "profile.sqlite");
  RunScript(game, R"(
start
wait 1
expect text "account file (cloud save, rankings and achievements) cannot be used"
tap Close_SaveWarning
wait 0.6
expect no-text "cannot be used"
tap Go_Option
wait 0.6
tap Go_AccountMenu
wait 0.6
tap Login_GooglePlay 0
wait 1
expect text "cannot be used"
)");
}
