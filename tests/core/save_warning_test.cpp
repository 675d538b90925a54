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
