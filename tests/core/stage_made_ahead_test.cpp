// A stage's objects and craft are made in the frames of its start, a slice a frame, and placed
// 1.5 s on. However it is sliced, the stage that plays must be the one made at its placement.

#include <chrono>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/game_mnger.h"
#include "driver/script.h"
#include "enemies/enemy.h"
#include "scene_outline.h"

namespace {

using namespace std::chrono_literals;

struct Flown {
  std::vector<std::string> outline;
  std::vector<float> hp;
  int allEnemies = 0;
  int coinsToDrop = 0;
  int saws = 0;
};

// The densest stage, eight seconds into its play: its first waves are in.
Flown FlyStage(std::chrono::microseconds makesAheadFor) {
  Simulation game;
  game.Save().SetInt("CheckGDPR", 1);
  game.makesAheadFor = makesAheadFor;
  RunScript(game,
            "veteran 69\nstart\ntap Go_Map\nwait 0.5\ntap SelectLevel 69\ntap GameStart\n"
            "until Gameplay\nwait 8");
  Flown flown;
  EXPECT_TRUE(GM->OBJ_tempCurrentLevel);
  if (GM->OBJ_tempCurrentLevel) {
    Outline(*GM->OBJ_tempCurrentLevel, 0, flown.outline);
    for (const Enemy* enemy : GM->OBJ_tempCurrentLevel->FindAll<Enemy>()) {
      flown.hp.push_back(enemy->hpSlider ? enemy->hpSlider->Value() : -1);
    }
  }
  flown.allEnemies = GM->NUM_allEnemies;
  flown.coinsToDrop = GM->NUM_GetCoinsMission;
  flown.saws = GM->NUM_sawEnemies;
  game.Quit();
  return flown;
}

TEST(StageMadeAhead, TheStageThatPlaysIsTheSameWhetherMadeAtItsPlacementInSlicesOrAhead) {
  const Flown atPlacement = FlyStage(0us);
  ASSERT_GT(atPlacement.outline.size(), 500);
  EXPECT_GT(atPlacement.allEnemies, 100);
  // A piece or two a frame leaves the most of it to the placement; a second a frame makes the
  // stage and every craft of it in the start's first frames.
  for (const auto slice : {1us, 1000000us}) {
    SCOPED_TRACE(slice.count());
    const Flown flown = FlyStage(slice);
    EXPECT_EQ(flown.outline, atPlacement.outline);
    EXPECT_EQ(flown.hp, atPlacement.hp);
    EXPECT_EQ(flown.allEnemies, atPlacement.allEnemies);
    EXPECT_EQ(flown.coinsToDrop, atPlacement.coinsToDrop);
    EXPECT_EQ(flown.saws, atPlacement.saws);
  }
}

// A game closed in the start, with the stage part made, some of its craft made, or all of it,
// frees what it made without placing it.
TEST(StageMadeAhead, AGameClosedDuringAStartFreesWhatItMadeAhead) {
  for (const auto& [slice, wait] :
       {std::pair{1us, 0.5}, std::pair{300us, 0.3}, std::pair{1000000us, 1.2}}) {
    SCOPED_TRACE(slice.count());
    Simulation game;
    game.Save().SetInt("CheckGDPR", 1);
    game.makesAheadFor = slice;
    RunScript(game, fmt::format("veteran 69\nstart\ntap Go_Map\nwait 0.5\ntap SelectLevel 69\n"
                                "tap GameStart\nwait {}",
                                wait));
    EXPECT_FALSE(GM->OBJ_tempCurrentLevel) << "not placed yet";
    game.Quit();
  }
}

}  // namespace
