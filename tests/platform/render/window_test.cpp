// What the window tells the game of the screen: its graphics device, its pixels, and the pictures
// that it has shown.

#include <gtest/gtest.h>

#include "core/launch.h"
#include "driver/simulation.h"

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

}  // namespace
