// The main scene is made ahead, in slices of the loading hold, and handed over in the frame that
// swaps the scenes. However it is sliced, the scene that starts must be the one made at once, and
// the loading scene must keep its own texts until the swap.

#include <chrono>

#include <gmock/gmock.h>

#include "core/launch.h"
#include "driver/screen_reader.h"
#include "driver/simulation.h"
#include "scene_outline.h"

namespace {

using namespace std::chrono_literals;

struct Launched {
  std::vector<std::string> outline;
  std::vector<std::string> buttons;
  std::vector<std::string> texts;
  bool madeBeforeTheSwap = false;
};

// A German player's launch up to the settled lobby.
Launched Launch(std::chrono::microseconds makesAheadFor) {
  Simulation game;
  game.world.locale = "de_DE";
  game.makesAheadFor = makesAheadFor;
  game.StartEngine();
  Engine& engine = game.Game();
  engine.LoadScene(kFirstScene);
  game.Step();
  const std::string caption = *engine.textSource("loading.caption");
  const std::string language = engine.assets.typesetter.Language();
  EXPECT_EQ(language, "de");
  Launched launched;
  while (engine.SceneName() != kMainScene) {
    launched.madeBeforeTheSwap = engine.IsMadeAhead();
    EXPECT_EQ(*engine.textSource("loading.caption"), caption);
    EXPECT_EQ(engine.assets.typesetter.Language(), language);
    game.Step();
  }
  game.Step(12);
  Outline(engine.scene.Root(), 0, launched.outline);
  for (const NamedButton& button : TappableButtons()) {
    launched.buttons.push_back(button.Name());
  }
  for (const Label* label : VisibleLabels()) {
    launched.texts.push_back(label->Text());
  }
  game.Quit();
  return launched;
}

TEST(MadeAhead, TheMainSceneIsTheSameWhetherMadeAtTheSwapInSlicesOrWhole) {
  const Launched atTheSwap = Launch(0us);
  EXPECT_FALSE(atTheSwap.madeBeforeTheSwap);
  EXPECT_GT(atTheSwap.outline.size(), 1000);
  EXPECT_THAT(atTheSwap.buttons, testing::Contains("ConsentAccept"));
  // A piece or two a frame is part made in the hold and finished at the swap; a second a frame
  // makes it all in the first frame after it is read.
  for (const auto& [slice, madeBefore] : {std::pair{1us, false}, std::pair{1000000us, true}}) {
    const Launched ahead = Launch(slice);
    EXPECT_EQ(ahead.madeBeforeTheSwap, madeBefore) << slice.count();
    EXPECT_EQ(ahead.outline, atTheSwap.outline) << slice.count();
    EXPECT_EQ(ahead.buttons, atTheSwap.buttons) << slice.count();
    EXPECT_EQ(ahead.texts, atTheSwap.texts) << slice.count();
  }
}

}  // namespace
