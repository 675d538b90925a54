// Frames prepare pictures ahead of their use and spread new ones over later frames. None of that
// may change what a frame drawn whole shows.

#include <cstdlib>

#include <gtest/gtest.h>

#include "core/launch.h"
#include "driver/script.h"

namespace {

// The share of pixels that differ by more than a rounding in some channel.
double ShareThatDiffers(const Bitmap& one, const Bitmap& other) {
  constexpr int kRounding = 2;
  int differing = 0;
  for (std::size_t pixel = 0; pixel < one.pixels.size(); ++pixel) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int a = static_cast<int>(one.pixels[pixel] >> shift & 0xff);
      const int b = static_cast<int>(other.pixels[pixel] >> shift & 0xff);
      if (std::abs(a - b) > kRounding) {
        ++differing;
        break;
      }
    }
  }
  return static_cast<double>(differing) / static_cast<double>(one.pixels.size());
}

double ShareLit(const Bitmap& bitmap) {
  return 1 - static_cast<double>(std::ranges::count_if(
                 bitmap.pixels, [](std::uint32_t pixel) { return (pixel & 0xffffff) == 0; })) /
                 static_cast<double>(bitmap.pixels.size());
}

TEST(PreparedFrames, TheNewSceneIsDrawnWholeWithinAQuarterSecondOfTheSwap) {
  // The game keeps the loading picture up until a frame of the main scene is drawn whole, for
  // 15 frames at most: within them a frame must say it is whole, and be so.
  constexpr int kMostFramesHeld = 15;
  Simulation game;
  game.StartEngine();
  game.Game().LoadScene(kFirstScene);
  ASSERT_TRUE(game.RunUntil([&] { return game.Game().SceneName() == kMainScene; }, 30));
  game.Step(2);
  Bitmap shown;
  int frames = 1;
  while (!game.Draw(&shown) && frames < kMostFramesHeld) {
    game.Step();
    ++frames;
  }
  RecordProperty("frames_to_whole", frames);
  EXPECT_LT(frames, kMostFramesHeld);
  const Bitmap whole = game.Capture();
  ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
  EXPECT_GT(ShareLit(whole), 0.9);
  EXPECT_EQ(ShareThatDiffers(shown, whole), 0);
  game.Quit();
}

TEST(PreparedFrames, AWholeFrameShowsTheSameWhateverCameBeforeIt) {
  // The shop as it first opens, and after the lobby and its opening were drawn frame by frame,
  // each preparing what it could and leaving new pictures to the next.
  const auto shop = [](bool everyFrameDrawn) {
    Simulation game;
    game.drawsEveryStep = everyFrameDrawn;
    RunScript(game, "veteran 11\nstart\nwait 1\ntap Go_Shop\nwait 0.1\n");
    Bitmap shown = game.Capture();
    game.Quit();
    return shown;
  };
  const Bitmap first = shop(false);
  const Bitmap prepared = shop(true);
  ASSERT_EQ(first.pixels.size(), prepared.pixels.size());
  EXPECT_GT(ShareLit(first), 0.9);
  EXPECT_EQ(ShareThatDiffers(first, prepared), 0);
}

}  // namespace
