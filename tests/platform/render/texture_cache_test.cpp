// A window resized during a stage: the ground's exact pictures are asked for only once a size has
// held, those of the sizes left behind are neither decoded nor uploaded, and the last size's all
// come, so that the decoder falls idle and nothing stays undrawn.

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include <SDL.h>
#include <gtest/gtest.h>

#include "driver/simulation.h"
#include "platform/render/texture_cache.h"

namespace {

// The ground as a stage draws it: one picture in three tiles, a little taller than the window.
constexpr Vec2 kTileOnCanvas(1600, 1422.7f);
const std::array<Rect, 3> kThirds = {
    Rect{{0, 0}, {1, 1.0f / 3}}, Rect{{0, 1.0f / 3}, {1, 2.0f / 3}}, Rect{{0, 2.0f / 3}, {1, 1}}};

struct Stage {
  // Whose engine knows the pictures by name.
  Simulation game;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr,
                                                                         SDL_DestroyRenderer};
  std::unique_ptr<TextureCache> cache;
  Sprite ground;

  Stage() {
    game.StartEngine();
    ground = Sprite("ground/ground_05");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window.reset(SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (window != nullptr) {
      renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    }
    Assets& assets = Simulation::SharedAssets();
    cache = std::make_unique<TextureCache>(renderer.get(), assets.sprites, assets.typesetter, true);
  }
  ~Stage() {
    cache.reset();
    renderer.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    game.Quit();
  }

  // One frame of a window whose height is `pixels` tall: each tile exact, or else filtered as the
  // painter draws it meanwhile; then the frame's spare time uploads what has been decoded.
  // Returns whether every tile was drawn, and drawn exact.
  bool Frame(int pixels) {
    const float scale = static_cast<float>(pixels) / kCanvasSize.y;
    cache->BeginFrame(scale, false);
    bool exact = true;
    for (const Rect& third : kThirds) {
      const glm::ivec2 size(glm::round(kTileOnCanvas * scale));
      if (cache->Exact(ground, third, size).texture == nullptr) {
        exact = false;
        cache->Of(ground, scale, false);
      }
    }
    while (cache->MakeWanted()) {
    }
    return exact && !cache->LeftOut();
  }

  // Frames until every tile is drawn exact; false if that takes far longer than decoding them.
  bool SettleAt(int pixels) {
    for (int frame = 0; frame < 20'000; ++frame) {
      if (Frame(pixels)) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
  }
};

TEST(ResizedWindow, OnlyTheLastSizesPicturesAreDecodedAndAllOfThemCome) {
  Stage stage;
  ASSERT_NE(stage.renderer, nullptr) << SDL_GetError();
  ASSERT_TRUE(stage.SettleAt(960));
  const std::int64_t decodedBefore = stage.cache->DecodedInBackground();
  const std::int64_t madeBefore = stage.cache->Misses();
  // Sixty sizes in two and a half seconds, each held for two or three frames.
  int height = 960;
  for (int size = 0; size < 60; ++size) {
    height -= 6;
    for (int frame = 0; frame < 2 + size % 2; ++frame) {
      stage.Frame(height);
    }
  }
  EXPECT_TRUE(stage.SettleAt(height));
  // The three exact tiles of the last size, and the whole picture at another level at most, which
  // stood in for them while the window was resized.
  constexpr int kMost = 3 + 1;
  EXPECT_LE(stage.cache->DecodedInBackground() - decodedBefore, kMost);
  EXPECT_LE(stage.cache->Misses() - madeBefore, kMost);
  // Back at the first size, its pictures are made again: those of before were let go with it.
  const std::int64_t decodedAtLast = stage.cache->DecodedInBackground();
  EXPECT_TRUE(stage.SettleAt(960));
  EXPECT_EQ(stage.cache->DecodedInBackground() - decodedAtLast, 3);
}

TEST(ResizedWindow, ASizeLeftBeforeItsPicturesAreDecodedLeavesThemUndecoded) {
  // Two sizes that each hold long enough to be asked for, the first not decoded yet when the
  // window leaves it: the decoder finishes the tile that it began, and then only the second
  // size's.
  Stage stage;
  ASSERT_NE(stage.renderer, nullptr) << SDL_GetError();
  ASSERT_TRUE(stage.SettleAt(960));
  const std::int64_t decodedBefore = stage.cache->DecodedInBackground();
  for (int frame = 0; frame < 8; ++frame) {
    stage.Frame(900);
  }
  for (int frame = 0; frame < 8; ++frame) {
    stage.Frame(840);
  }
  EXPECT_TRUE(stage.SettleAt(840));
  EXPECT_LE(stage.cache->DecodedInBackground() - decodedBefore, 3 + 1);
}

}  // namespace
