#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_mnger.h"
#include "driver/script.h"
#include "platform/services/services.h"

// A test of the whole game. It drives it with script lines and may then look inside through GM.
// Its player has answered the consent form already; a test of the form asks again.
class GameTest : public testing::Test {
 protected:
  GameTest() { game.Save().SetInt("CheckGDPR", 1); }

  void Play(std::string_view script) { RunScript(game, script); }

  // Takes the running stage's own waves away as soon as it is laid down, so that only what the
  // test makes flies.
  void EmptyTheStage() {
    ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(GM->OBJ_tempCurrentLevel); }, 10));
    for (const auto& wave : GM->OBJ_tempCurrentLevel->Children()) {
      wave->Hide();
    }
  }

  // Stage 1 of a veteran save, seven seconds into play with none of its own waves.
  void FlyEmptyStageOne() {
    Play("veteran 11\nstart\ntap Go_Map\nwait 0.5\ntap SelectLevel 1\ntap GameStart");
    EmptyTheStage();
    Play("until Gameplay\nwait 7");
  }

  // What the games service holds as unlocked, once its answer has come.
  std::vector<std::string> UnlockedAchievements() {
    std::vector<std::string> identifiers;
    Outside().achievements->LoadUnlocked(
        [&](const Achievements::Identifiers& found) { identifiers = found.value_or(identifiers); });
    Play("wait 0.1");
    return identifiers;
  }

  Simulation game;
};
