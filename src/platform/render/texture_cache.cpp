#include "platform/render/texture_cache.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <pthread.h>

#include "platform/engine/frame_costs.h"
#include "platform/render/blending.h"
#include "platform/render/texture_storage.h"

namespace {

constexpr int kPageSide = 512;
constexpr int kLargestShared = 400 * 400;
constexpr int kLevels = 5;
constexpr int kWhiteKey = -1;

// Frames for which the window's scale holds before its exact pictures are asked for: more than a
// resizing window keeps each of its sizes, fewer than a player would notice.
constexpr int kSettlingFrames = 6;

// In screenfuls of pixels, so that a larger window may keep its larger pictures.
constexpr float kBudgetScreens = 14;
constexpr float kPixelsOfCanvas = 1440 * 2560;

// The part of the picture that drawing it covers: its pixels that are not clear, and one more all
// round, which filtering blends into them.
Rect ShownPart(const Bitmap& bitmap) {
  const Bitmap::Box box = bitmap.Shown();
  if (box.right <= box.left) {
    return {};
  }
  const Vec2 size(bitmap.width, bitmap.height);
  const Vec2 from(static_cast<float>(box.left - 1), size.y - static_cast<float>(box.bottom + 1));
  const Vec2 to(static_cast<float>(box.right + 1), size.y - static_cast<float>(box.top - 1));
  return {glm::clamp(from / size, Vec2(0), Vec2(1)), glm::clamp(to / size, Vec2(0), Vec2(1))};
}

// An exact picture is kept with its outermost pixels repeated once all round: a quad that rounding
// its edges to whole pixels makes a pixel longer than the picture repeats its last row or column
// within the texture, as SDL draws nothing of a batch with a point outside its texture. The
// picture handed out is the one inside that border.
Picture InsideBorder(Picture picture) {
  const Vec2 texel = (picture.uv.max - picture.uv.min) / picture.pixels;
  picture.uv = {picture.uv.min + texel, picture.uv.max - texel};
  picture.pixels -= 2.0f;
  return picture;
}

int KeyOf(Sprite sprite, int level, bool silhouette) {
  return (sprite.Number() * kLevels + level) * 2 + (silhouette ? 1 : 0);
}

float PixelsOf(Sprite sprite, int level) {
  const Vec2 pixels = sprite.Size() * SpriteCatalog::kFinestZoom / static_cast<float>(1 << level);
  return pixels.x * pixels.y;
}

// A picture may be stretched this much before the next finer level is worth its memory.
constexpr float kStretch = 1.15f;

int LevelFor(float pixelsPerUnit) {
  int level = 0;
  for (float zoom = SpriteCatalog::kFinestZoom / 2;
       level + 1 < kLevels && zoom * kStretch >= pixelsPerUnit; zoom /= 2) {
    ++level;
  }
  return level;
}

Bitmap DecodeLevel(const SpriteCatalog& catalog, std::string_view name, int level) {
  return level < SpriteCatalog::kBakedLevels ? Bitmap::Load(catalog.PathOf(name, level))
                                             : DecodeLevel(catalog, name, level - 1).Halved();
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

TextureCache::TextureCache(SDL_Renderer* renderer, SpriteCatalog& sprites, Typesetter& typesetter,
                           bool software)
    : renderer_(renderer), catalog_(sprites), typesetter_(typesetter), windowOrder_(software) {}

TextureCache::Decoded TextureCache::DecodeEarly(const SpriteCatalog& catalog,
                                                const std::vector<std::string>& names,
                                                float pixelsPerUnit) {
  const int level = LevelFor(pixelsPerUnit);
  Decoded decoded;
  for (const std::string& name : names) {
    if (!decoded.contains({name, level}) && std::filesystem::exists(catalog.PathOf(name, 0))) {
      decoded.emplace(std::pair(name, level), DecodeLevel(catalog, name, level));
    }
  }
  return decoded;
}

void TextureCache::BeginFrame(float pixelsPerUnit, bool complete) {
  // Enough for a screenful of new texts, and a frame still within 33 ms.
  constexpr auto kMakingPerFrame = std::chrono::milliseconds(12);
  // Only the first picture takes what was decoded before the cache.
  if (frame_ > 0) {
    early_.clear();
  }
  ++frame_;
  ahead_ = false;
  complete_ = complete;
  leftOut_ = false;
  makingUntil_ = std::chrono::steady_clock::now() + kMakingPerFrame;
  if (pixelsPerUnit != scale_) {
    scale_ = pixelsPerUnit;
    framesAtScale_ = 0;
    ForgetExact();
  } else {
    ++framesAtScale_;
  }
  if (pixelsPerUnit != textScale_ || typesetter_.Language() != textLanguage_) {
    textScale_ = pixelsPerUnit;
    textLanguage_ = typesetter_.Language();
    texts_.clear();
    std::erase_if(pages_, [](const auto& page) { return page->forText; });
  }
  const float scale = std::max(pixelsPerUnit, SpriteCatalog::kFinestZoom / 2);
  budget_ = kBudgetScreens * kPixelsOfCanvas * scale * scale;
  // What has gone undrawn longest goes first, until the rest fits; what the last frames drew
  // stays, even over the budget.
  while (Held() > budget_) {
    const Page& stalest = **std::ranges::min_element(pages_, {}, &Page::lastUse);
    if (stalest.lastUse >= frame_ - 1) {
      break;
    }
    Drop(stalest);
  }
}

float TextureCache::Held() const {
  float held = 0;
  for (const auto& page : pages_) {
    held += static_cast<float>(page->size.x * page->size.y);
  }
  return held;
}

bool TextureCache::HasRoom() const {
  constexpr float kAheadShare = 0.75f;
  float coming = 0;
  for (const auto& [key, pixels] : wanted_) {
    coming += pixels;
  }
  return Held() + coming < budget_ * kAheadShare;
}

void TextureCache::Drop(const Page& page) {
  const auto onPage = [&](const auto& named) { return named.second.page == &page; };
  std::erase_if(sprites_, onPage);
  std::erase_if(texts_, onPage);
  std::erase_if(pages_, [&](const auto& other) { return other.get() == &page; });
}

void TextureCache::ForgetExact() {
  decoder_.ForgetExact();
  std::erase_if(wanted_, [](const auto& wanted) { return wanted.first < kWhiteKey; });
  std::vector<const Page*> pages;
  for (const auto& [key, entry] : sprites_) {
    if (key < kWhiteKey) {
      pages.push_back(entry.page);
    }
  }
  // Each is on a page of its own.
  for (const Page* page : pages) {
    Drop(*page);
  }
  exactKeys_.clear();
  exactAtScale_.clear();
}

void TextureCache::BeginAhead(std::chrono::steady_clock::time_point until) {
  ahead_ = true;
  makingUntil_ = until;
}

bool TextureCache::MayMake() const {
  return complete_ || std::chrono::steady_clock::now() < makingUntil_;
}

Picture TextureCache::Use(const Entry& entry) const {
  entry.page->lastUse = frame_;
  if (!ahead_) {
    entry.page->lastDrawn = frame_;
  }
  return entry.picture;
}

Picture TextureCache::Of(Sprite sprite, float pixelsPerUnit, bool silhouette) {
  const int level = LevelFor(pixelsPerUnit);
  if (const auto found = sprites_.find(KeyOf(sprite, level, silhouette)); found != sprites_.end()) {
    return Use(found->second);
  }
  // A picture that grows or shrinks across a level stays on the one it has for the few frames that
  // the next one takes to be made.
  for (int distance = 1; !complete_ && distance < kLevels; ++distance) {
    for (const int other : {level - distance, level + distance}) {
      const auto near = other >= 0 && other < kLevels
                            ? sprites_.find(KeyOf(sprite, other, silhouette))
                            : sprites_.end();
      if (near != sprites_.end()) {
        Want(sprite, level, silhouette);
        return Use(near->second);
      }
    }
  }
  // A large picture takes longer to decode than a frame has to spare: it shows from a later frame
  // on, decoded in the background.
  if (!MayMake() || (!complete_ && PixelsOf(sprite, level) > kLargestShared)) {
    Want(sprite, level, silhouette);
    leftOut_ = true;
    return {};
  }
  return Use(Make(sprite, level, silhouette));
}

bool TextureCache::Ask(Sprite sprite, float pixelsPerUnit, bool silhouette) {
  const int level = LevelFor(pixelsPerUnit);
  const auto found = sprites_.find(KeyOf(sprite, level, silhouette));
  if (found != sprites_.end()) {
    return true;
  }
  Want(sprite, level, silhouette);
  return false;
}

void TextureCache::Want(Sprite sprite, int level, bool silhouette) {
  Want({KeyOf(sprite, level, silhouette), sprite, level, silhouette}, PixelsOf(sprite, level));
}

void TextureCache::Want(const Wanted& wanted, float pixels) {
  if (!wanted_.contains(wanted.key)) {
    wanted_.emplace(wanted.key, pixels);
    if (const std::optional<int> replaced = decoder_.Ask(wanted)) {
      wanted_.erase(*replaced);
    }
  }
}

Picture TextureCache::Exact(Sprite sprite, const Rect& part, glm::ivec2 pixels) {
  const auto [given, isNew] = exactKeys_.try_emplace(
      {sprite.Number(), part.min.x, part.min.y, part.max.x, part.max.y, pixels.x, pixels.y},
      kWhiteKey - 1 - exactKeysGiven_);
  const int key = given->second;
  if (isNew) {
    ++exactKeysGiven_;
    exactAtScale_.insert(key);
  }
  if (const auto found = sprites_.find(key); found != sprites_.end()) {
    return InsideBorder(Use(found->second));
  }
  if (!complete_ && framesAtScale_ < kSettlingFrames) {
    return {};
  }
  // From the level that drawing it filtered would take.
  const Vec2 wanted = Vec2(pixels) / part.Size() / SpriteCatalog::kFinestZoom;
  const float zoom = std::max(wanted.x / sprite.Size().x, wanted.y / sprite.Size().y);
  int level = 0;
  while (level + 1 < kLevels && static_cast<float>(2 << level) <= kStretch / zoom) {
    ++level;
  }
  const Wanted exact{.key = key,
                     .sprite = sprite,
                     .level = level,
                     .silhouette = false,
                     .exact = pixels,
                     .part = part};
  // Until then it is drawn filtered, as a picture near its level is: nothing is left out.
  if (!complete_) {
    Want(exact, static_cast<float>(pixels.x * pixels.y));
    return {};
  }
  Bitmap bitmap;
  {
    const FrameCosts::Timer timer(FrameCosts::Decoding);
    bitmap = Decode(exact);
  }
  ++misses_;
  return InsideBorder(Use(sprites_.emplace(key, Store(bitmap, false, true)).first->second));
}

const TextureCache::Entry& TextureCache::Make(Sprite sprite, int level, bool silhouette) {
  Bitmap bitmap;
  if (auto early = silhouette ? Decoded::node_type() : early_.extract({sprite.Name(), level})) {
    bitmap = std::move(early.mapped());
  } else {
    const FrameCosts::Timer timer(FrameCosts::Decoding);
    bitmap = Decode({KeyOf(sprite, level, silhouette), sprite, level, silhouette});
  }
  ++misses_;
  return sprites_.emplace(KeyOf(sprite, level, silhouette), Store(bitmap, false)).first->second;
}

bool TextureCache::MakeWanted() {
  while (true) {
    auto decoded = decoder_.Take();
    if (!decoded.has_value()) {
      return false;
    }
    const auto& [key, bitmap] = *decoded;
    wanted_.erase(key);
    // What drawing could not wait for is there already; an exact picture may be of a scale that
    // the window has left.
    if (!sprites_.contains(key) && (key >= kWhiteKey || exactAtScale_.contains(key))) {
      ++misses_;
      const bool ahead = std::exchange(ahead_, true);
      sprites_.emplace(key, Store(bitmap, false, key < kWhiteKey));
      ahead_ = ahead;
      return true;
    }
  }
}

Bitmap TextureCache::Decode(const Wanted& wanted) const {
  const Bitmap bitmap = LoadLevel(wanted.sprite, wanted.level);
  if (wanted.exact.x > 0) {
    const Vec2 size(bitmap.width, bitmap.height);
    return bitmap
        .Resampled(wanted.part.min.x * size.x, (1 - wanted.part.max.y) * size.y,
                   wanted.part.Size().x * size.x, wanted.part.Size().y * size.y, wanted.exact.x,
                   wanted.exact.y)
        .Extruded();
  }
  return wanted.silhouette ? bitmap.Silhouette() : bitmap;
}

TextureCache::Decoder::Decoder(const TextureCache& cache)
    : cache_(cache), thread_([this](const std::stop_token& stop) { Run(stop); }) {}

std::optional<int> TextureCache::Decoder::Ask(const Wanted& wanted) {
  std::optional<int> replaced;
  {
    const std::lock_guard lock(mutex_);
    const auto same = std::ranges::find_if(asked_, [&](const Wanted& other) {
      return wanted.exact.x > 0 && other.exact.x > 0 &&
             other.sprite.Number() == wanted.sprite.Number() && other.part == wanted.part;
    });
    if (same != asked_.end()) {
      replaced = std::exchange(*same, wanted).key;
    } else {
      asked_.push_back(wanted);
    }
  }
  wake_.notify_one();
  return replaced;
}

void TextureCache::Decoder::ForgetExact() {
  const std::lock_guard lock(mutex_);
  std::erase_if(asked_, [](const Wanted& wanted) { return wanted.exact.x > 0; });
}

std::optional<std::pair<int, Bitmap>> TextureCache::Decoder::Take() {
  const std::lock_guard lock(mutex_);
  if (decoded_.empty()) {
    return std::nullopt;
  }
  std::pair<int, Bitmap> taken = std::move(decoded_.front());
  decoded_.pop_front();
  return taken;
}

void TextureCache::Decoder::Run(const std::stop_token& stop) {
  // Named, so that its share of the processor shows apart in a profile.
  pthread_setname_np(pthread_self(), "orvalis-decode");
  while (true) {
    Wanted next{};
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return !asked_.empty(); })) {
        return;
      }
      next = asked_.front();
      asked_.pop_front();
    }
    Bitmap bitmap = cache_.Decode(next);
    const std::lock_guard lock(mutex_);
    decoded_.emplace_back(next.key, std::move(bitmap));
    ++decodedCount_;
  }
}

Picture TextureCache::Of(const TextBlock& block, float pixelsPerUnit) {
  auto found = texts_.find(block);
  if (found == texts_.end()) {
    if (!MayMake()) {
      leftOut_ = true;
      return {};
    }
    Bitmap bitmap;
    {
      const FrameCosts::Timer timer(FrameCosts::Typesetting);
      bitmap = typesetter_.Draw(block, pixelsPerUnit);
    }
    found = texts_.emplace(block, Store(bitmap, true)).first;
    ++misses_;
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
  return DecodeLevel(catalog_, sprite.Name(), level);
}

TextureCache::Page& TextureCache::AddPage(glm::ivec2 size, bool forText, bool nearest) {
  const auto make = [&] {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    if (texture == nullptr) {
      throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
    }
    return texture;
  };
  SDL_Texture* texture = make();
  // Where GL could not store it so, SDL's own storage it is.
  if (windowOrder_ && !StoreInWindowOrder(renderer_, texture)) {
    SDL_DestroyTexture(texture);
    texture = make();
  }
  SDL_SetTextureBlendMode(texture, PremultipliedBlending());
  SDL_SetTextureScaleMode(texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return *pages_.emplace_back(std::make_unique<Page>(
      Page{.texture = {texture, SDL_DestroyTexture}, .size = size, .forText = forText}));
}

TextureCache::Entry TextureCache::Store(const Bitmap& bitmap, bool forText, bool nearest) {
  const FrameCosts::Timer timer(FrameCosts::Uploading);
  const glm::ivec2 size(bitmap.width, bitmap.height);
  const bool shared =
      !nearest && size.x * size.y <= kLargestShared && std::max(size.x, size.y) + 2 <= kPageSide;
  const int border = shared ? 1 : 0;
  const glm::ivec2 needed = size + 2 * border;
  glm::ivec2 corner{0};
  const auto roomy = std::ranges::find_if(pages_, [&](const auto& page) {
    return shared && page->forText == forText && (!ahead_ || page->lastDrawn < frame_) &&
           page->Reserve(needed, corner);
  });
  Page* page = roomy != pages_.end() ? roomy->get() : nullptr;
  if (page == nullptr) {
    page = &AddPage(shared ? glm::ivec2(kPageSide) : size, forText, nearest);
    page->Reserve(needed, corner);
  }
  // As fresh as what it has just been given.
  page->lastUse = frame_;
  const SDL_Rect area{corner.x, corner.y, needed.x, needed.y};
  SDL_UpdateTexture(page->texture.get(), &area,
                    shared ? bitmap.Extruded().pixels.data() : bitmap.pixels.data(), needed.x * 4);
  const Vec2 topLeft = Vec2(corner + border) / Vec2(page->size);
  const Vec2 bottomRight = Vec2(corner + border + size) / Vec2(page->size);
  return {{.texture = page->texture.get(),
           .uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}},
           .pixels = size,
           .opaque = bitmap.IsOpaque(),
           .shown = ShownPart(bitmap),
           .ramp = forText || nearest ? std::nullopt : bitmap.RampOf()},
          page};
}
