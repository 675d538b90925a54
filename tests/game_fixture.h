#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "core/game_mnger.h"
#include "driver/script.h"

// A test of the whole game. It drives it with script lines and may then look inside through GM.
// Its player has answered the consent form already; a test of the form asks again.
class GameTest : public testing::Test {
 protected:
  GameTest() { game.Save().SetInt("CheckGDPR", 1); }

  void Play(std::string_view script) { RunScript(game, script); }

  Simulation game;
};
