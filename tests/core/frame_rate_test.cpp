#include "core/frame_rate.h"

#include <string>

#include "core/launch.h"
#include "game_fixture.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kYellow = Color::FromBytes(255, 235, 4);
constexpr Color kGreen{0, 1, 0};

struct Case {
  float rate;
  const char* text;
  Color color;
};

// The colour follows the rate itself, not its rounded text: 9.999 reads "10.00" and is still red.
TEST(FrameRateLabel, ItsTextHasTwoDecimalsAndItsColourChangesAtTenAndThirty) {
  constexpr Case kCases[] = {
      {0, "0.00 FPS", kRed},
      {8, "8.00 FPS", kRed},
      {9.99f, "9.99 FPS", kRed},
      {9.995f, "9.99 FPS", kRed},
      {9.999f, "10.00 FPS", kRed},
      {10, "10.00 FPS", kYellow},
      {20, "20.00 FPS", kYellow},
      {29.99f, "29.99 FPS", kYellow},
      {30, "30.00 FPS", kGreen},
      {45, "45.00 FPS", kGreen},
      {143.996f, "144.00 FPS", kGreen},
  };
  for (const auto& [rate, text, color] : kCases) {
    EXPECT_EQ(FrameRateText(rate), text) << rate;
    EXPECT_EQ(FrameRateColor(rate), color) << rate;
  }
}

class FrameRateTest : public GameTest {
 protected:
  Object* Overlay() const { return game.Game().scene.Root().Find("frameRateOverlay"); }
  const Label& RateLabel() const { return *Overlay()->Find("frameRate")->Get<Label>(); }
  std::string Shown(std::string_view name) const {
    return Overlay()->Find(name)->Get<Label>()->Text();
  }
};

TEST_F(FrameRateTest, TheOverlayIsOffUnlessTheSettingsAskForIt) {
  Play("veteran 11\nstart\nwait 1\nexpect no-text \"FPS\"\nexpect no-text \"GPU\"");
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_FALSE(Overlay()->IsActive());
}

// The device, its graphics and the picture's size are the screen's own, read when the overlay
// comes on; the rate is averaged over each half second and coloured by its band.
TEST_F(FrameRateTest, OnItShowsTheScreensRateInItsColourAndWhatTheGameRunsOn) {
  game.display.graphicsDevice = "Test graphics 3000";
  game.display.pixelSize = {1080, 1920};
  Play("setting debug.frame_rate true\nveteran 11\nstart\nwait 1");
  ASSERT_TRUE(Overlay()->IsActive());
  Play(R"(
expect text "60.00 FPS"
expect text "Device : Simulated device  GPU : Test graphics 3000"
expect text "1080 X 1920"
)");
  EXPECT_EQ(RateLabel().color, kGreen);

  for (const auto& [rate, text, color] :
       {Case{8, "8.00 FPS", kRed}, Case{20, "20.00 FPS", kYellow}, Case{45, "45.00 FPS", kGreen}}) {
    Play(fmt::format("frame-rate {}\nwait 1.1", rate));
    EXPECT_EQ(Shown("frameRate"), text);
    EXPECT_EQ(RateLabel().color, color) << rate;
  }
}

TEST_F(FrameRateTest, TheLabelChangesOnlyAtTheEndOfEachInterval) {
  Play("setting debug.frame_rate true\nveteran 11\nstart\nwait 1\nframe-rate 20");
  int changes = 0;
  std::string last = Shown("frameRate");
  for (int frame = 0; frame < 3 * Time::kFramesPerSecond; ++frame) {
    game.Step();
    const std::string shown = Shown("frameRate");
    changes += static_cast<int>(shown != last);
    last = shown;
  }
  // The first interval after the change mixes both rates, and the next ones read 20.
  EXPECT_EQ(Shown("frameRate"), "20.00 FPS");
  EXPECT_LE(changes, 2);
  EXPECT_GE(changes, 1);
}

// A pause stops game time: the interval waits for the run to go on, and what was counted meanwhile
// adds to it without spoiling the sum.
TEST_F(FrameRateTest, APauseHoldsTheLabelAndTheRateIsRightAfterIt) {
  Play(R"(
setting debug.frame_rate true
veteran 11
start
tap Go_Map
wait 0.5
tap SelectLevel 1
tap GameStart
wait 4
back
expect state Pause
frame-rate 20
wait 2
expect text "60.00 FPS"
tap Close_PauseMenu
until Gameplay 5
wait 1.1
expect text "20.00 FPS"
)");
  EXPECT_EQ(RateLabel().color, kYellow);
}

TEST(FrameRateLoading, TheOverlayIsOverTheLoadingScreenToo) {
  Simulation game;
  game.settings.Override(kFrameRateSetting, "true");
  game.StartEngine();
  game.Game().LoadScene(kFirstScene);
  game.Wait(1);
  ASSERT_EQ(game.Game().SceneName(), kFirstScene);
  const Object* rate = game.Game().scene.Root().Find("frameRate");
  ASSERT_NE(rate, nullptr);
  EXPECT_TRUE(rate->IsActive());
  EXPECT_EQ(rate->Get<Label>()->Text(), "60.00 FPS");
  game.Quit();
}

}  // namespace
