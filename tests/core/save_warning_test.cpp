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

// A start killed after it restored the save, or the account file, before the player saw its
// warning shows the warning at the next start; once seen, it is not shown again.
TEST(SaveWarningTest, AWarningThatWasNeverSeenWaitsForTheNextStart) {
  Simulation game;
  game.Save().SetInt("CheckGDPR", 1);
  // The good copies are taken as a launch finds a save and signs in.
  RunScript(game, "veteran 11\nstart\nwait 1\nrestart\nstart\nwait 1\n");
  game.Quit();
  for (const char* file : {"save.sqlite", "profile.sqlite"}) {
    std::ofstream(game.DataFolder() / file, std::ios::binary | std::ios::trunc) << "ruined";
  }
  // The save is restored as it is opened, and the game killed before it shows anything.
  game.Save();
  game.Kill();
  // The account file is restored at the sign-in, and its warning waits behind the save's.
  RunScript(game, R"(
start
wait 1
expect text "Your save file was damaged, so the last good copy was restored"
kill
start
wait 1
expect no-text "Your save file was damaged"
expect text "account file (cloud save, rankings and achievements) was damaged"
tap Close_SaveWarning
wait 0.6
kill
start
wait 1
expect no-text "was damaged"
expect state Lobby
)");
}
