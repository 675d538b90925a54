// What the window tells the game of the screen: its graphics device, its pixels, and the pictures
// that it has shown; and what it makes of the device: textures kept blue first only where
// software rasterises.

#include <string>

#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include "core/launch.h"
#include "driver/script.h"
#include "driver/simulation.h"
#include "platform/render/gl_texture_format.h"
#include "platform/render/painter.h"
#include "platform/render/rasteriser.h"

namespace {

TEST(WindowAsDisplay, ItNamesItsGraphicsAndCountsThePicturesItShows) {
  Simulation game;
  game.StartEngine();
  game.Game().LoadScene(kFirstScene);
  game.Step();
  game.Draw();
  const Window& window = Simulation::Screen();
  const std::int64_t before = window.FramesShown();
  game.Draw();
  game.Draw();
  EXPECT_EQ(window.FramesShown(), before + 2);
  EXPECT_GT(window.LastFrameSeconds(), 0);
  EXPECT_EQ(window.PixelSize(), glm::ivec2(Window::kDefaultWidth, Window::kDefaultHeight));
  EXPECT_FALSE(window.GraphicsDeviceName().empty());
  game.Quit();
}

TEST(WindowAsDisplay, ItKeepsTexturesBlueFirstOnlyOnSoftware) {
  Simulation game;
  RunScript(game, "start\nwait 1\n");
  game.Capture();
  const Window& window = Simulation::Screen();
  const bool software = Rasteriser::Of(window.GraphicsDeviceName(), "", false).software;
  int textured = 0;
  for (const Quad& quad : window.LastDrawn().quads) {
    if (quad.texture != nullptr) {
      ++textured;
      EXPECT_EQ(InternalFormat(quad.texture), software ? GL_RGBA : GL_RGBA8)
          << window.GraphicsDeviceName();
    }
  }
  EXPECT_GT(textured, 10);
  game.Quit();
}

}  // namespace
