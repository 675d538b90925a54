#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "core/game_mnger.h"
#include "driver/script.h"

// A test of the whole game. It drives it with script lines and may then look inside through GM.
class GameTest : public testing::Test {
 protected:
  void Play(std::string_view script) { RunScript(game, script); }

  Simulation game;
};
