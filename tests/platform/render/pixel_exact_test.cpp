// The ground is drawn at one texel to a window pixel, sampled nearest: its pictures are made at the
// size that they are drawn at, their edges lie on whole pixels, tiles that overlap still meet as
// they scroll, and nothing else changes its filtering.

#include <cmath>

#include <SDL.h>
#include <gtest/gtest.h>

#include "driver/script.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/window.h"

namespace {

bool OnWholePixel(float pixel) {
  return std::abs(pixel - std::round(pixel)) < 1e-3f;
}

TEST(PixelExact, ThePictureIsMadeAtTheDrawnSizeAndPlacedOnWholePixels) {
  struct Case {
    const char* what;
    Rect drawn;
    float pixelsPerUnit;
    Vec2 centre;
    glm::ivec2 pixels;
  };
  const Case cases[] = {
      {"on whole pixels already", {{-720, -640}, {720, 640}}, 0.375f, {270, 480}, {540, 480}},
      {"a fraction off, stretched",
       {{-771.3f, -600.2f}, {771.3f, 821.7f}},
       0.375f,
       {270, 480},
       {578, 533}},
      {"a window of odd size", {{-100.1f, 10.4f}, {99.7f, 300.3f}}, 0.5f, {270, 481}, {100, 145}},
      {"smaller than a pixel", {{3, 3}, {3.2f, 3.1f}}, 0.5f, {270, 480}, {1, 1}},
  };
  for (const Case& c : cases) {
    const PixelExact exact = PixelExactOf(c.drawn, c.pixelsPerUnit, c.centre);
    EXPECT_EQ(exact.pixels, c.pixels) << c.what;
    for (const Vec2 corner : {exact.placed.min, exact.placed.max}) {
      const Vec2 pixel = c.centre + corner * Vec2(1, -1) * c.pixelsPerUnit;
      EXPECT_TRUE(OnWholePixel(pixel.x) && OnWholePixel(pixel.y)) << c.what;
    }
    // The picture's top left corner moves by less than half a pixel; its far edges by less than
    // a pixel, a texel short or long at most.
    const Vec2 moved = Vec2(exact.placed.min.x - c.drawn.min.x, exact.placed.max.y - c.drawn.max.y);
    EXPECT_LE(glm::abs(moved * c.pixelsPerUnit).x, 0.5f + 1e-3f) << c.what;
    EXPECT_LE(glm::abs(moved * c.pixelsPerUnit).y, 0.5f + 1e-3f) << c.what;
    const Vec2 texels = exact.points.Size() * Vec2(exact.pixels);
    EXPECT_EQ(exact.points.max.y, 1) << c.what;
    EXPECT_EQ(exact.points.min.x, 0) << c.what;
    EXPECT_NEAR(texels.x, exact.placed.Size().x * c.pixelsPerUnit, 1e-2f) << c.what;
    EXPECT_NEAR(texels.y, exact.placed.Size().y * c.pixelsPerUnit, 1e-2f) << c.what;
    EXPECT_LE(glm::abs(texels - Vec2(exact.pixels)).x, 1 + 1e-3f) << c.what;
    EXPECT_LE(glm::abs(texels - Vec2(exact.pixels)).y, 1 + 1e-3f) << c.what;
  }
}

TEST(PixelExact, OverlappingTilesMeetAndKeepTheirPictureAsTheyScroll) {
  // The stage's tiles: a little taller than the step between them, as the ground's are.
  constexpr float kPixelsPerUnit = 0.375f;
  constexpr float kStep = 1422.7f;
  constexpr float kHeight = kStep * 1.0005f;
  const Vec2 centre(270, 480);
  const glm::ivec2 first = PixelExactOf({{-800, 0}, {800, kHeight}}, kPixelsPerUnit, centre).pixels;
  for (float scrolled = 0; scrolled < 8; scrolled += 0.37f) {
    const float bottom = -700 - scrolled;
    const PixelExact lower =
        PixelExactOf({{-800, bottom}, {800, bottom + kHeight}}, kPixelsPerUnit, centre);
    const PixelExact upper = PixelExactOf({{-800, bottom + kStep}, {800, bottom + kStep + kHeight}},
                                          kPixelsPerUnit, centre);
    EXPECT_EQ(lower.pixels, first) << scrolled;
    EXPECT_EQ(upper.pixels, first) << scrolled;
    EXPECT_LE(upper.placed.min.y, lower.placed.max.y + 1e-3f) << scrolled;
  }
}

TEST(PixelExact, AResampledPictureKeepsItsColoursAndItsOpacity) {
  // Two columns, red and blue, made three times as wide: red, a blend, blue.
  Bitmap two(2, 1);
  two.pixels = {0xffff0000, 0xff0000ff};
  const Bitmap wide = two.Resampled(0, 0, 2, 1, 6, 1);
  ASSERT_EQ(wide.pixels.size(), 6U);
  EXPECT_EQ(wide.pixels.front(), 0xffff0000);
  EXPECT_EQ(wide.pixels.back(), 0xff0000ff);
  EXPECT_TRUE(wide.IsOpaque());
  EXPECT_GT(wide.pixels[2] >> 16 & 0xff, wide.pixels[3] >> 16 & 0xff);
  // A part halved: each pixel the mean of the two it covers.
  Bitmap row(4, 1);
  row.pixels = {0xff000000, 0xff0000c8, 0xff0000c8, 0xff0000c8};
  const Bitmap halved = row.Resampled(0, 0, 4, 1, 2, 1);
  EXPECT_EQ(halved.pixels[1], 0xff0000c8);
  EXPECT_GT(halved.pixels[0] & 0xff, 0x20U);
  EXPECT_LT(halved.pixels[0] & 0xff, 0xc8U);
}

TEST(PixelExact, OnlyTheGroundIsSampledNearestAtOneTexelToAPixel) {
  Simulation game;
  RunScript(game,
            "veteran 101\nset energy 999\nstart\nwait 1\ntap Go_Map\nwait 1\n"
            "tap SelectLevel 102\ntap GameStart\nwait 4\n");
  game.Capture();
  const Window& window = Simulation::Screen();
  const Vec2 pixels(window.PixelSize());
  const float scale = std::min(pixels.x / kCanvasSize.x, pixels.y / kCanvasSize.y);
  int ground = 0;
  int others = 0;
  for (const Quad& quad : window.LastDrawn().quads) {
    // An untextured quad samples nothing.
    if (quad.texture == nullptr) {
      EXPECT_FALSE(quad.sprite && quad.sprite.Name().starts_with("ground/"));
      continue;
    }
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    ASSERT_EQ(SDL_GetTextureScaleMode(quad.texture, &mode), 0);
    const bool isGround = quad.sprite && quad.sprite.Name().starts_with("ground/");
    EXPECT_EQ(mode == SDL_ScaleModeNearest, isGround)
        << (quad.sprite ? quad.sprite.Name() : std::string("a text or plain"));
    if (!isGround) {
      ++others;
      continue;
    }
    ++ground;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(quad.texture, nullptr, nullptr, &width, &height);
    for (std::size_t corner = 0; corner < quad.corners.size(); ++corner) {
      const Vec2 pixel = glm::floor(pixels / 2.0f) + quad.corners[corner] * Vec2(scale, -scale);
      EXPECT_TRUE(OnWholePixel(pixel.x) && OnWholePixel(pixel.y)) << pixel.x << ", " << pixel.y;
      // One texel to a pixel: each corner's texel is its pixel from the first corner's.
      const Vec2 texel = quad.uv[corner] * Vec2(width, height);
      const Vec2 fromFirst = (quad.corners[corner] - quad.corners[0]) * Vec2(scale, -scale);
      const Vec2 texelFromFirst = texel - quad.uv[0] * Vec2(width, height);
      EXPECT_NEAR(texelFromFirst.x, fromFirst.x, 1e-2f);
      EXPECT_NEAR(texelFromFirst.y, fromFirst.y, 1e-2f);
    }
  }
  EXPECT_GE(ground, 1);
  EXPECT_GT(others, 10);
  game.Quit();
}

}  // namespace
