// A window resized during a stage: once the last size has held, every frame is drawn whole, with
// the ground drawn pixel exact again at that size, by quads that SDL takes: it refuses a whole
// batch with a point of its texture outside the texture.

#include <SDL.h>
#include <gtest/gtest.h>

#include "driver/script.h"
#include "platform/render/painter.h"
#include "platform/render/window.h"

namespace {

struct Drawn {
  int ground = 0;
  int nearest = 0;
  int outside = 0;
};

// How much of the last frame was ground, how much of that was sampled nearest, and how many quads
// reach outside their texture.
Drawn GroundDrawn() {
  Drawn drawn;
  for (const Quad& quad : Simulation::Screen().LastDrawn().quads) {
    for (const Vec2 point : quad.uv) {
      drawn.outside += point.x < 0 || point.y < 0 || point.x > 1 || point.y > 1 ? 1 : 0;
    }
    if (quad.texture != nullptr && quad.sprite && quad.sprite.Name().starts_with("ground/")) {
      ++drawn.ground;
      SDL_ScaleMode mode = SDL_ScaleModeLinear;
      SDL_GetTextureScaleMode(quad.texture, &mode);
      drawn.nearest += mode == SDL_ScaleModeNearest ? 1 : 0;
    }
  }
  return drawn;
}

TEST(ResizedStage, OnceTheLastSizeHoldsTheGroundIsDrawnExactAndNothingIsLeftOut) {
  Simulation game;
  RunScript(game,
            "veteran 101\nset energy 999\nstart\nwait 1\ntap Go_Map\nwait 1\n"
            "tap SelectLevel 102\ntap GameStart\nwait 4\n");
  game.Capture();
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  ASSERT_NE(window, nullptr);
  int height = Window::kDefaultHeight;
  for (int size = 0; size < 60; ++size) {
    height -= 6;
    SDL_SetWindowSize(window, height * 9 / 16, height);
    for (int frame = 0; frame < 2 + size % 2; ++frame) {
      game.Step();
      game.Draw();
    }
  }
  ASSERT_EQ(Simulation::Screen().PixelSize(), glm::ivec2(height * 9 / 16, height));
  // Every frame from now on shows the three tiles of the ground, filtered until their pictures at
  // this size come; a bound far beyond the time that decoding three pictures takes.
  int framesLeftOut = 0;
  int framesExact = 0;
  int outside = 0;
  // Then a second more, as the tiles scroll by fractions of a pixel.
  for (int frame = 0; frame < 3000 && framesExact < 60; ++frame) {
    game.Step();
    const bool whole = game.Draw();
    const Drawn drawn = GroundDrawn();
    framesLeftOut += whole && drawn.ground == 3 ? 0 : 1;
    framesExact += drawn.nearest == 3 ? 1 : 0;
    outside += drawn.outside;
  }
  EXPECT_EQ(framesLeftOut, 0);
  EXPECT_EQ(framesExact, 60);
  EXPECT_EQ(outside, 0);
  SDL_SetWindowSize(window, Window::kDefaultWidth, Window::kDefaultHeight);
  game.Quit();
}

}  // namespace
