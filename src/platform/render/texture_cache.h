#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/sprite.h"
#include "platform/render/typesetter.h"

struct SDL_Renderer;
struct SDL_Texture;

// Where a picture lies on a texture. `uv` runs from its bottom left to its top right corner.
struct Picture {
  SDL_Texture* texture = nullptr;
  Rect uv;
  Vec2 pixels{0};
};

// Brings sprites and texts onto textures when they are first drawn. Small ones share atlas pages,
// so that most of a frame is one batch; large ones get a texture each. Memory is bounded by
// dropping the textures that have gone undrawn the longest.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, SpriteCatalog& sprites, Typesetter& typesetter);

  // At the level of detail that suits drawing it with that many pixels to a canvas unit.
  Picture Of(Sprite sprite, float pixelsPerUnit, bool silhouette);
  Picture Of(const TextBlock& block, float pixelsPerUnit);
  Picture White();

  // Pictures handed out before this call are no longer valid.
  void BeginFrame(float pixelsPerUnit);

 private:
  struct Page {
    struct Shelf {
      int top;
      int height;
      int used;
    };

    std::shared_ptr<SDL_Texture> texture;
    glm::ivec2 size{0};
    std::vector<Shelf> shelves;
    std::int64_t lastUse = 0;
    bool forText = false;

    bool Reserve(glm::ivec2 needed, glm::ivec2& corner);
  };

  struct Entry {
    Picture picture;
    Page* page;
  };

  struct HashOfText {
    std::size_t operator()(const TextBlock& block) const {
      return std::hash<std::string>()(block.text);
    }
  };

  Bitmap LoadLevel(Sprite sprite, int level) const;
  Entry Store(const Bitmap& bitmap, bool forText);
  Page& AddPage(glm::ivec2 size, bool forText);
  Picture Use(const Entry& entry) const;
  void Drop(const Page& page);

  SDL_Renderer* renderer_;
  SpriteCatalog& catalog_;
  Typesetter& typesetter_;
  std::vector<std::unique_ptr<Page>> pages_;
  std::unordered_map<int, Entry> sprites_;
  std::unordered_map<TextBlock, Entry, HashOfText> texts_;
  std::string textLanguage_;
  float textScale_ = 0;
  std::int64_t frame_ = 0;
};
