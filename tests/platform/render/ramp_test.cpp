// A picture that changes evenly from its first row to its last, each row of one colour, is drawn
// untextured, with its colours at the quad's corners: it must come out as sampling it would.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "fighter/sortie.h"
#include "game_fixture.h"
#include "platform/engine/engine.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/window.h"

namespace {

Bitmap Made(int width, int height, std::uint32_t (*pixel)(int x, int y)) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap.pixels[static_cast<std::size_t>(y * width + x)] = pixel(x, y);
    }
  }
  return bitmap;
}

std::uint32_t Grey(int level) {
  return 0x01010101U * static_cast<std::uint32_t>(std::clamp(level, 0, 255));
}

TEST(Ramp, AnEvenRampOfRowsOrColumnsIsFoundAndNothingElse) {
  struct Case {
    const char* what;
    Bitmap bitmap;
    std::optional<bool> down;
    std::uint32_t first;
    std::uint32_t last;
  };
  const Case cases[] = {
      {"clear at the bottom", Made(4, 11, [](int, int y) { return Grey(250 - 25 * y); }), true,
       Grey(250), Grey(0)},
      {"a level off the straight line", Made(3, 5, [](int, int y) { return Grey(40 * y + y % 2); }),
       true, Grey(0), Grey(160)},
      {"along the columns", Made(6, 2, [](int x, int) { return 0xff000000U | (40U * x) << 8; }),
       false, 0xff000000U, 0xff00c800U},
      {"one colour", Made(5, 5, [](int, int) { return 0x80402010U; }), true, 0x80402010U,
       0x80402010U},
      {"one pixel", Made(1, 1, [](int, int) { return 0xffffffffU; }), true, 0xffffffffU,
       0xffffffffU},
      {"two levels off", Made(3, 5, [](int, int y) { return Grey(40 * y + (y == 2 ? 2 : 0)); }),
       std::nullopt, 0, 0},
      {"eased, not even", Made(2, 9, [](int, int y) { return Grey(3 * y * y); }), std::nullopt, 0,
       0},
      {"a picture",
       Made(8, 8,
            [](int x, int y) {
              return (x - 4) * (x - 4) + (y - 4) * (y - 4) < 9 ? 0xffffffffU : 0U;
            }),
       std::nullopt, 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<Bitmap::Ramp> ramp = c.bitmap.RampOf();
    ASSERT_EQ(ramp.has_value(), c.down.has_value()) << c.what;
    if (!ramp) {
      continue;
    }
    EXPECT_EQ(ramp->down, *c.down) << c.what;
    EXPECT_EQ(ramp->first, c.first) << c.what;
    EXPECT_EQ(ramp->last, c.last) << c.what;
    EXPECT_EQ(ramp->steps, ramp->down ? c.bitmap.height : c.bitmap.width) << c.what;
  }
}

using RampTest = GameTest;

// The power shot's tint is a white ramp, clear at the bottom, stretched over the whole field and
// added: what it adds to each row is its colour times the picture filtered there.
TEST_F(RampTest, ThePowerShotsTintAddsWhatItsPictureFilteredWould) {
  FlyEmptyStageOne();
  Object& tint = *GM->sortie->OBJ_PowShotImg;
  tint.Hide();
  const Bitmap before = game.Capture();
  tint.Show();
  tint.alpha = 1;
  const Bitmap after = game.Capture();
  int untextured = 0;
  // Where anything but the ground lies under the tint (the fighter, its drones, the interface), in
  // window pixels with one more all round: the tint is measured over the ground alone, since the
  // rasteriser's eight-bit blending over what was blended there already may differ by a level or
  // two more.
  std::vector<glm::ivec4> notGround;
  const float pixelsPerUnit = static_cast<float>(after.width) / kCanvasSize.x;
  const Vec2 centre = Vec2(after.width, after.height) / 2.0f;
  for (const Quad& quad : Simulation::Screen().LastDrawn().quads) {
    if (quad.sprite && quad.sprite.Name() == "ui/fade") {
      EXPECT_EQ(quad.texture, nullptr);
      ++untextured;
    } else if (!quad.sprite || !quad.sprite.Name().starts_with("ground/")) {
      glm::ivec4 box(after.width, after.height, 0, 0);
      for (const Vec2 corner : quad.corners) {
        const Vec2 pixel = centre + corner * Vec2(1, -1) * pixelsPerUnit;
        box = glm::ivec4(glm::min(Vec2(box.x, box.y), glm::floor(pixel) - 1.0f),
                         glm::max(Vec2(box.z, box.w), glm::ceil(pixel) + 1.0f));
      }
      notGround.push_back(box);
    }
  }
  const auto overGround = [&](int x, int y) {
    return std::ranges::none_of(notGround, [&](const glm::ivec4& box) {
      return x >= box.x && y >= box.y && x < box.z && y < box.w;
    });
  };
  // Cut where the first and the last rows' colours hold to the edges.
  EXPECT_EQ(untextured, 3);

  const Bitmap picture = Bitmap::Load(Engine::Current().assets.sprites.PathOf("ui/fade", 0));
  ASSERT_TRUE(picture.RampOf());
  // "#7a50ff40", premultiplied.
  const int added[] = {30, 20, 64};
  int checked = 0;
  // Below the interface's top bar.
  for (int y = after.height / 8; y < after.height; ++y) {
    const float row = std::clamp((static_cast<float>(y) + 0.5f) / static_cast<float>(after.height) *
                                         static_cast<float>(picture.height) -
                                     0.5f,
                                 0.0f, static_cast<float>(picture.height - 1));
    const auto alphaAt = [&](int r) { return static_cast<float>(picture.At(0, r) >> 24); };
    const float alpha = std::lerp(alphaAt(static_cast<int>(row)),
                                  alphaAt(static_cast<int>(std::ceil(row))), row - std::floor(row));
    // Down the middle of the field, away from the interface.
    for (int x = 150; x < 390; x += 60) {
      if (!overGround(x, y)) {
        continue;
      }
      const std::size_t at = static_cast<std::size_t>(y * after.width + x);
      for (int channel = 0; channel < 3; ++channel) {
        const int shift = 16 - 8 * channel;
        const int was = static_cast<int>(before.pixels[at] >> shift & 0xff);
        const int is = static_cast<int>(after.pixels[at] >> shift & 0xff);
        if (is >= 250) {
          continue;
        }
        const float expected = static_cast<float>(added[channel]) * alpha / 255;
        EXPECT_NEAR(static_cast<float>(is - was), expected, 2)
            << "row " << y << ", channel " << channel << " x " << x << " was " << was << " is "
            << is;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, after.height * 4 * 3 / 2);
}

}  // namespace
