// The first scene: its caption in the player's language, its bar, the hold and the swap.

#include <gtest/gtest.h>

#include "core/launch.h"
#include "driver/simulation.h"
#include "platform/platform.h"

namespace {

struct LanguageCase {
  const char* locale;
  int saved;  // the stored language, or -1 for none
  const char* shown;
};

class LoadingSceneTest : public testing::TestWithParam<LanguageCase> {};

// The saved language wins over the device's; the full bar stands for three seconds, then the main
// scene replaces the first one whole.
TEST_P(LoadingSceneTest, CaptionsInThePlayersLanguageAndHoldsTheFullBarBeforeTheSwap) {
  Simulation game;
  game.world.locale = GetParam().locale;
  if (GetParam().saved >= 0) {
    game.Save().SetInt("Language", GetParam().saved);
  }
  game.StartEngine();
  Engine& engine = game.Game();
  engine.LoadScene(kFirstScene);
  game.Step();
  EXPECT_EQ(engine.assets.typesetter.Language(), GetParam().shown);
  const Image* bar = engine.scene.Root().Find("progressBar")->Get<Image>();
  std::optional<double> fullAt;
  while (engine.SceneName() != kMainScene) {
    ASSERT_LT(Time::RealNow(), 30) << "the main scene never came";
    if (!fullAt && bar->fillAmount >= 1) {
      fullAt = Time::RealNow();
    }
    game.Step();
  }
  ASSERT_TRUE(fullAt);
  EXPECT_NEAR(Time::RealNow() - *fullAt, 3, 0.1);
  EXPECT_EQ(engine.scene.Root().Find("progressBar"), nullptr);
  game.Quit();
}

INSTANTIATE_TEST_SUITE_P(Languages, LoadingSceneTest,
                         testing::Values(LanguageCase{"de_DE", -1, "de"},
                                         LanguageCase{"de_DE", 7, "ja"},
                                         LanguageCase{"ko_KR", 0, "en"}),
                         [](const auto& info) { return std::string(info.param.shown); });

}  // namespace
