// What a frame covers, and the part of each picture that drawing it covers: a quad is cut to that
// part, opaque pictures go without blending, and nothing under a window-wide opaque one is drawn.

#include <gtest/gtest.h>

#include "core/launch.h"
#include "driver/script.h"
#include "platform/render/bitmap.h"
#include "platform/render/fill.h"

namespace {

TEST(PictureShown, TheBoxHoldsEveryPixelThatAddsSomethingWhenDrawn) {
  constexpr std::uint32_t kSolid = 0xff336699;
  // Additive art glows with colour and no alpha: it adds light, so it is shown.
  constexpr std::uint32_t kGlow = 0x00203040;
  struct Case {
    const char* what;
    std::vector<std::tuple<int, int, std::uint32_t>> pixels;
    Bitmap::Box box;
  };
  const Case cases[] = {
      {"all clear", {}, {}},
      {"one pixel", {{2, 1, kSolid}}, {2, 1, 3, 2}},
      {"a glow and a pixel in opposite corners", {{0, 2, kGlow}, {4, 0, kSolid}}, {0, 0, 5, 3}},
      {"a column", {{1, 0, kSolid}, {1, 2, kGlow}}, {1, 0, 2, 3}},
  };
  for (const Case& c : cases) {
    Bitmap bitmap(5, 3);
    for (const auto& [x, y, value] : c.pixels) {
      bitmap.pixels[y * bitmap.width + x] = value;
    }
    const Bitmap::Box box = bitmap.Shown();
    EXPECT_EQ(std::tie(box.left, box.top, box.right, box.bottom),
              std::tie(c.box.left, c.box.top, c.box.right, c.box.bottom))
        << c.what;
  }
}

TEST(PictureShown, OnlyAPictureWithEveryPixelFullyOpaqueIsOpaque) {
  Bitmap bitmap(3, 2);
  std::ranges::fill(bitmap.pixels, 0xff102030);
  EXPECT_TRUE(bitmap.IsOpaque());
  bitmap.pixels[4] = 0xfe102030;
  EXPECT_FALSE(bitmap.IsOpaque());
}

TEST(Fill, AQuadCountsOnlyWithinItsClip) {
  const Rect clip{{0, 0}, {100, 100}};
  const auto square = [](Vec2 centre, float half) {
    return Corners{centre + Vec2(-half, -half), centre + Vec2(half, -half),
                   centre + Vec2(half, half), centre + Vec2(-half, half)};
  };
  const auto diamond = [](Vec2 centre, float half) {
    return Corners{centre + Vec2(0, -half), centre + Vec2(half, 0), centre + Vec2(0, half),
                   centre + Vec2(-half, 0)};
  };
  struct Case {
    const char* what;
    Corners corners;
    float area;
  };
  const Case cases[] = {
      {"inside", square({50, 50}, 5), 100},
      {"across an edge", square({0, 50}, 5), 50},
      {"over a corner", square({100, 100}, 5), 25},
      {"outside", square({200, 50}, 5), 0},
      {"turned, over a corner", diamond({0, 0}, 10), 50},
      {"larger than the clip", square({50, 50}, 500), 100 * 100},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(AreaWithin(c.corners, clip), c.area, 1e-3f) << c.what;
  }
}

TEST(Fill, AFrameIsSummedInScreenfulsWithItsBlendedShareAndBatches) {
  const auto tile = [](Vec2 from, Vec2 to) {
    return Corners{from, Vec2(to.x, from.y), to, Vec2(from.x, to.y)};
  };
  int pages[2] = {};
  auto* one = reinterpret_cast<SDL_Texture*>(&pages[0]);
  auto* other = reinterpret_cast<SDL_Texture*>(&pages[1]);
  DrawList list{.quads = {}, .clips = {kCanvasRect}};
  // The whole window opaque, then a quarter of it, half off the window, blended twice over.
  list.quads.push_back({.texture = one,
                        .corners = tile(kCanvasRect.min, kCanvasRect.max),
                        .clip = 0,
                        .opaque = true});
  for (int twice = 0; twice < 2; ++twice) {
    list.quads.push_back(
        {.texture = other, .corners = tile({0, 0}, {1440, 1280}), .clip = 0, .text = true});
  }
  const Fill fill = FillOf(list);
  EXPECT_NEAR(fill.total, 1.5, 1e-6);
  EXPECT_NEAR(fill.blended, 0.5, 1e-6);
  EXPECT_EQ(fill.quads, 3);
  EXPECT_EQ(fill.batches, 2);
  ASSERT_EQ(fill.byPicture.size(), 2U);
  EXPECT_EQ(fill.byPicture[0].first, "plain");
  EXPECT_EQ(fill.byPicture[1].first, "text");
}

TEST(Batches, AQuadJoinsAnEarlierRunOfItsTextureOnlyOverWhatItDoesNotOverlap) {
  int pages[3] = {};
  SDL_Texture* const textures[3] = {reinterpret_cast<SDL_Texture*>(&pages[0]),
                                    reinterpret_cast<SDL_Texture*>(&pages[1]),
                                    reinterpret_cast<SDL_Texture*>(&pages[2])};
  // A quad of a page at a column of a grid of squares; the number names it.
  struct Drawn {
    int page;
    int column;
    bool opaque = false;
  };
  const auto quadOf = [&](const Drawn& drawn, int name) {
    const Vec2 from(static_cast<float>(drawn.column) * 100, 0);
    const Vec2 to = from + Vec2(90);
    Quad quad{.texture = textures[drawn.page],
              .corners = {from, Vec2(to.x, from.y), to, Vec2(from.x, to.y)},
              .clip = 0,
              .opaque = drawn.opaque};
    quad.colors[0][0] = static_cast<std::uint8_t>(name);
    return quad;
  };
  struct Case {
    const char* what;
    std::vector<Drawn> quads;
    std::vector<int> order;
    int batches;
  };
  const Case cases[] = {
      {"two pages side by side, alternating", {{0, 0}, {1, 1}, {0, 2}, {1, 3}}, {0, 2, 1, 3}, 2},
      {"the second of a page over the other page's", {{0, 0}, {1, 1}, {0, 1}}, {0, 1, 2}, 3},
      {"past two runs, then stopped by what it overlaps",
       {{0, 0}, {1, 1}, {2, 2}, {0, 3}, {0, 2}},
       {0, 3, 1, 2, 4},
       4},
      // The fourth joins the second's run, and then covers what the last would pass to join the
      // first's.
      {"a run that grew", {{1, 1}, {0, 0}, {2, 5}, {0, 2}, {1, 2}}, {0, 1, 3, 2, 4}, 4},
      {"blended and opaque of one page apart", {{0, 0}, {0, 1, true}, {0, 2}}, {0, 2, 1}, 2},
  };
  for (const Case& c : cases) {
    std::vector<Quad> quads;
    for (std::size_t at = 0; at < c.quads.size(); ++at) {
      quads.push_back(quadOf(c.quads[at], static_cast<int>(at)));
    }
    GroupBatches(quads);
    std::vector<int> order;
    for (const Quad& quad : quads) {
      order.push_back(quad.colors[0][0]);
    }
    EXPECT_EQ(order, c.order) << c.what;
    EXPECT_EQ(FillOf({.quads = quads, .clips = {kCanvasRect}}).batches, c.batches) << c.what;
  }
}

TEST(Fill, TheGroundIsDrawnOpaqueAndWhatAWindowWidePictureHidesIsLeftOut) {
  Simulation game;
  RunScript(game, "veteran 101\nset energy 999\nstart\nwait 1\n");
  game.Capture();
  // The lobby's backdrop hides the stage's ground and clouds that lie under the menus.
  const DrawList& lobby = Simulation::Screen().LastDrawn();
  ASSERT_FALSE(lobby.quads.empty());
  EXPECT_EQ(lobby.quads.front().sprite.Name(), "backdrops/lobby");
  EXPECT_TRUE(lobby.quads.front().opaque);
  EXPECT_TRUE(std::ranges::none_of(lobby.quads, [](const Quad& quad) {
    return quad.sprite && quad.sprite.Name().starts_with("ground/");
  }));

  RunScript(game, "tap Go_Map\nwait 1\ntap SelectLevel 102\ntap GameStart\nwait 4\n");
  game.Capture();
  const DrawList& stage = Simulation::Screen().LastDrawn();
  int ground = 0;
  for (const Quad& quad : stage.quads) {
    if (quad.sprite && quad.sprite.Name().starts_with("ground/")) {
      ++ground;
      EXPECT_TRUE(quad.opaque);
    }
  }
  EXPECT_GT(ground, 0);
  // The ground covers the window once; the craft, shots and the interface come on top.
  const Fill fill = FillOf(stage);
  EXPECT_GT(fill.total - fill.blended, 0.95);
  game.Quit();
}

}  // namespace
