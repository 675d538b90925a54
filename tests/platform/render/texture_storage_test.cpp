// A texture kept in the window's byte order is stored so by GL, on SDL's GL renderer, and still
// shows what it is given: each channel where it belongs, at its size, after updates of a part,
// filtered nearest or blended as before.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include "platform/render/blending.h"
#include "platform/render/gl_texture_format.h"
#include "platform/render/texture_storage.h"

namespace {

constexpr int kSide = 64;

struct Screen {
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr,
                                                                         SDL_DestroyRenderer};
  Screen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window.reset(SDL_CreateWindow("", 0, 0, kSide, kSide, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (window != nullptr) {
      renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    }
  }
  ~Screen() {
    renderer.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // SDL's GL renderer, not the software one that it falls back on.
  bool OnGl() const {
    SDL_RendererInfo info{};
    return renderer != nullptr && SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
           std::string_view(info.name) == "opengl";
  }

  // A texture of the game's kind, kept blue first, not filled yet.
  SDL_Texture* Texture(int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture != nullptr) {
      EXPECT_TRUE(StoreInWindowOrder(renderer.get(), texture));
    }
    return texture;
  }

  std::vector<std::uint32_t> Read() {
    std::vector<std::uint32_t> pixels(kSide * kSide);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                         kSide * 4);
    return pixels;
  }
};

int Channel(std::uint32_t pixel, int shift) {
  return static_cast<int>((pixel >> shift) & 0xff);
}

TEST(TextureStorage, APictureShowsItsChannelsAtItsSizeAfterPartialUpdates) {
  Screen screen;
  ASSERT_TRUE(screen.OnGl()) << SDL_GetError();
  SDL_Texture* texture = screen.Texture(4, 2);
  ASSERT_NE(texture, nullptr);
  // SDL asks for sized RGBA8; kept blue first, it is plain RGBA.
  EXPECT_EQ(InternalFormat(texture), GL_RGBA);
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  EXPECT_EQ(width, 4);
  EXPECT_EQ(height, 2);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  std::array<std::uint32_t, 8> texels = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xff102030,
                                         0xff405060, 0xff708090, 0xffa0b0c0, 0xffd0e0f0};
  SDL_UpdateTexture(texture, nullptr, texels.data(), 4 * 4);
  // The second row's middle two, given anew.
  const std::array<std::uint32_t, 2> part = {0xff0a0b0c, 0xfff1f2f3};
  const SDL_Rect middle{1, 1, 2, 1};
  SDL_UpdateTexture(texture, &middle, part.data(), 2 * 4);
  texels[5] = part[0];
  texels[6] = part[1];

  SDL_SetRenderDrawColor(screen.renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(screen.renderer.get());
  // Each texel eight pixels large.
  const SDL_Rect drawn{0, 0, 32, 16};
  SDL_RenderCopy(screen.renderer.get(), texture, nullptr, &drawn);
  const std::vector<std::uint32_t> pixels = screen.Read();
  int wrong = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) {
      wrong += pixels[y * kSide + x] != texels[(y / 8) * 4 + x / 8] ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(pixels[20 * kSide + 40], 0xff000000u) << "nothing drawn outside it";
  SDL_DestroyTexture(texture);
}

TEST(TextureStorage, APremultipliedPictureBlendsOverWhatLiesUnder) {
  Screen screen;
  ASSERT_TRUE(screen.OnGl()) << SDL_GetError();
  SDL_Texture* texture = screen.Texture(1, 1);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(InternalFormat(texture), GL_RGBA);
  SDL_SetTextureBlendMode(texture, PremultipliedBlending());
  // Red at half strength, premultiplied; over blue at 200.
  const std::uint32_t texel = 0x80800000;
  SDL_UpdateTexture(texture, nullptr, &texel, 4);
  SDL_SetRenderDrawColor(screen.renderer.get(), 0, 0, 200, 255);
  SDL_RenderClear(screen.renderer.get());
  SDL_RenderCopy(screen.renderer.get(), texture, nullptr, nullptr);
  const std::uint32_t pixel = screen.Read()[kSide * kSide / 2 + kSide / 2];
  EXPECT_NEAR(Channel(pixel, 16), 128, 1);
  EXPECT_NEAR(Channel(pixel, 8), 0, 1);
  EXPECT_NEAR(Channel(pixel, 0), 200 * 127 / 255, 1);
  SDL_DestroyTexture(texture);
}

}  // namespace
