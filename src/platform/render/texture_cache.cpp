#include "platform/render/texture_cache.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>

namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestShared = 400 * 400;
constexpr int kLevels = 5;
constexpr int kWhiteKey = -1;

// In screenfuls of pixels, so that a larger window may keep its larger pictures.
constexpr float kBudgetScreens = 16;
constexpr float kPixelsOfCanvas = 1440 * 2560;

int LevelFor(float pixelsPerUnit) {
  // A picture may be stretched this much before the next finer level is worth its memory.
  constexpr float kStretch = 1.15f;
  int level = 0;
  for (float zoom = SpriteCatalog::kFinestZoom / 2;
       level + 1 < kLevels && zoom * kStretch >= pixelsPerUnit; zoom /= 2) {
    ++level;
  }
  return level;
}

}  // namespace

bool TextureCache::Page::Reserve(glm::ivec2 needed, glm::ivec2& corner) {
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
    return needed.y <= candidate.height && needed.y * 3 >= candidate.height * 2 &&
           candidate.used + needed.x <= size.x;
  });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + needed.y > size.y || needed.x > size.x) {
      return false;
    }
    shelf = shelves.insert(shelves.end(), {top, needed.y, 0});
  }
  corner = {shelf->used, shelf->top};
  shelf->used += needed.x;
  return true;
}

TextureCache::TextureCache(SDL_Renderer* renderer, SpriteCatalog& sprites, Typesetter& typesetter)
    : renderer_(renderer), catalog_(sprites), typesetter_(typesetter) {}

void TextureCache::BeginFrame(float pixelsPerUnit) {
  ++frame_;
  if (pixelsPerUnit != textScale_ || typesetter_.Language() != textLanguage_) {
    textScale_ = pixelsPerUnit;
    textLanguage_ = typesetter_.Language();
    texts_.clear();
    std::erase_if(pages_, [](const auto& page) { return page->forText; });
  }
  float held = 0;
  for (const auto& page : pages_) {
    held += static_cast<float>(page->size.x * page->size.y);
  }
  const float scale = std::max(pixelsPerUnit, SpriteCatalog::kFinestZoom / 2);
  if (held > kBudgetScreens * kPixelsOfCanvas * scale * scale) {
    const Page& stalest = **std::ranges::min_element(pages_, {}, &Page::lastUse);
    if (stalest.lastUse < frame_ - 1) {
      Drop(stalest);
    }
  }
}

void TextureCache::Drop(const Page& page) {
  const auto onPage = [&](const auto& named) { return named.second.page == &page; };
  std::erase_if(sprites_, onPage);
  std::erase_if(texts_, onPage);
  std::erase_if(pages_, [&](const auto& other) { return other.get() == &page; });
}

Picture TextureCache::Use(const Entry& entry) const {
  entry.page->lastUse = frame_;
  return entry.picture;
}

Picture TextureCache::Of(Sprite sprite, float pixelsPerUnit, bool silhouette) {
  const int level = LevelFor(pixelsPerUnit);
  const int key = (sprite.Number() * kLevels + level) * 2 + (silhouette ? 1 : 0);
  auto found = sprites_.find(key);
  if (found == sprites_.end()) {
    const Bitmap bitmap = LoadLevel(sprite, level);
    found =
        sprites_.emplace(key, silhouette ? Store(bitmap.Silhouette(), false) : Store(bitmap, false))
            .first;
  }
  return Use(found->second);
}

Picture TextureCache::Of(const TextBlock& block, float pixelsPerUnit) {
  auto found = texts_.find(block);
  if (found == texts_.end()) {
    found = texts_.emplace(block, Store(typesetter_.Draw(block, pixelsPerUnit), true)).first;
  }
  return Use(found->second);
}

Picture TextureCache::White() {
  if (!sprites_.contains(kWhiteKey)) {
    Bitmap white(1, 1);
    white.pixels.front() = 0xffffffff;
    sprites_.emplace(kWhiteKey, Store(white, false));
  }
  return Use(sprites_.at(kWhiteKey));
}

Bitmap TextureCache::LoadLevel(Sprite sprite, int level) const {
  return level < SpriteCatalog::kBakedLevels ? Bitmap::Load(catalog_.PathOf(sprite.Name(), level))
                                             : LoadLevel(sprite, level - 1).Halved();
}

TextureCache::Page& TextureCache::AddPage(glm::ivec2 size, bool forText) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, size.x, size.y);
  if (texture == nullptr) {
    throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
  }
  // Premultiplied, so that a vertex alpha of zero draws additively within the same batch.
  SDL_SetTextureBlendMode(
      texture,
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                 SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                 SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return *pages_.emplace_back(std::make_unique<Page>(
      Page{.texture = {texture, SDL_DestroyTexture}, .size = size, .forText = forText}));
}

TextureCache::Entry TextureCache::Store(const Bitmap& bitmap, bool forText) {
  const glm::ivec2 size(bitmap.width, bitmap.height);
  const bool shared =
      size.x * size.y <= kLargestShared && std::max(size.x, size.y) + 2 <= kPageSide;
  const int border = shared ? 1 : 0;
  const glm::ivec2 needed = size + 2 * border;
  glm::ivec2 corner{0};
  const auto roomy = std::ranges::find_if(pages_, [&](const auto& page) {
    return shared && page->forText == forText && page->Reserve(needed, corner);
  });
  Page* page = roomy != pages_.end() ? roomy->get() : nullptr;
  if (page == nullptr) {
    page = &AddPage(shared ? glm::ivec2(kPageSide) : size, forText);
    page->Reserve(needed, corner);
  }
  const SDL_Rect area{corner.x, corner.y, needed.x, needed.y};
  SDL_UpdateTexture(page->texture.get(), &area,
                    shared ? bitmap.Extruded().pixels.data() : bitmap.pixels.data(), needed.x * 4);
  const Vec2 topLeft = Vec2(corner + border) / Vec2(page->size);
  const Vec2 bottomRight = Vec2(corner + border + size) / Vec2(page->size);
  return {{page->texture.get(), {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, size},
          page};
}
