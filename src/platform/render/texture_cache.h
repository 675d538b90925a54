#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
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
  // What it shows, for the frame's figures: a sprite, or else a text or plain white.
  Sprite sprite;
  bool text = false;
  // Every pixel fully opaque, so that it may be drawn without blending.
  bool opaque = false;
  // The part outside which the picture is clear, from (0, 0) at its bottom left to (1, 1): what
  // drawing it covers.
  Rect shown{{0, 0}, {1, 1}};
  // Set for a picture that is drawn as well by the colours of a quad's corners, untextured.
  std::optional<Bitmap::Ramp> ramp;
};

// Brings sprites and texts onto textures when they are first drawn. Small ones share atlas pages,
// so that most of a frame is one batch; large ones get a texture each. Memory is bounded by
// dropping the textures that have gone undrawn the longest.
class TextureCache {
 public:
  // Pictures decoded before there is a cache, by name and level of detail.
  using Decoded = std::map<std::pair<std::string, int>, Bitmap>;

  // On a software rasteriser, textures are kept blue first (see StoreInWindowOrder).
  TextureCache(SDL_Renderer* renderer, SpriteCatalog& sprites, Typesetter& typesetter,
               bool software);

  // Decodes the named pictures at the level that drawing them at their own size with that many
  // pixels to a canvas unit takes, such as the first scene's while the window opens. Names with
  // no picture are passed over. May be called from any thread.
  static Decoded DecodeEarly(const SpriteCatalog& catalog, const std::vector<std::string>& names,
                             float pixelsPerUnit);
  // The first frame takes those that it draws instead of decoding them; the rest are let go.
  void Adopt(Decoded decoded) { early_ = std::move(decoded); }

  // At the level of detail that suits drawing it with that many pixels to a canvas unit.
  Picture Of(Sprite sprite, float pixelsPerUnit, bool silhouette);

  // The same, for later: a picture not made yet is decoded in the background and comes in with
  // a later MakeWanted. Returns whether it is ready now.
  bool Ask(Sprite sprite, float pixelsPerUnit, bool silhouette);
  Picture Of(const TextBlock& block, float pixelsPerUnit);
  Picture White();

  // The part of the sprite made exactly `pixels` large (from the level that Of would take), on a
  // texture of its own that is sampled nearest: drawn at one texel to a pixel, it looks as
  // filtered but costs far less to rasterise. One not made yet is decoded in the background, and
  // has no texture until then, unless the frame is complete. While the window is being resized,
  // none is asked for: only once a scale has held for a few frames, so that each size does not
  // set the decoder to work on pictures that the next one makes useless. Those made at another
  // scale are let go as it changes, asked for or decoded.
  Picture Exact(Sprite sprite, const Rect& part, glm::ivec2 pixels);

  // Pictures handed out before this call are no longer valid. A frame spends a bounded time on
  // making pictures; one that comes later gets a picture with no texture, not to be drawn, and is
  // made in a later frame. A complete frame makes all that it needs.
  void BeginFrame(float pixelsPerUnit, bool complete);
  // Whether the frame begun last has been handed a picture with no texture.
  bool LeftOut() const { return leftOut_; }

  // Pictures made ahead of their use, until the time given, go to textures that the frame being
  // rasterised does not draw from, so that the upload waits for nothing.
  void BeginAhead(std::chrono::steady_clock::time_point until);
  void EndAhead() { ahead_ = false; }

  // How many pictures have been made since the start, and how many there were at the last mark.
  std::int64_t Misses() const { return misses_; }
  std::int64_t MissesWhenRehearsed() const { return missesWhenRehearsed_; }
  void MarkRehearsed() { missesWhenRehearsed_ = misses_; }

  // What the textures take, in bytes.
  std::int64_t HeldBytes() const { return static_cast<std::int64_t>(Held()) * 4; }

  // Whether pictures made ahead of their use still fit, leaving room for what is drawn now.
  bool HasRoom() const;

  // Uploads one of the pictures asked for, or that drawing wanted while it made do with another
  // level, once it is decoded. Returns whether there was one.
  bool MakeWanted();

  // How many pictures have been decoded in the background since the start, for measuring.
  std::int64_t DecodedInBackground() const { return decoder_.Decoded(); }

 private:
  static constexpr std::int64_t kNeverDrawn = -1;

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
    // The frame that last drew from it: a page that the frame being rasterised draws from is not
    // written ahead, which would wait for that frame.
    std::int64_t lastDrawn = kNeverDrawn;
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

  struct Wanted {
    int key;
    Sprite sprite;
    int level;
    bool silhouette;
    // For an exact picture, its size and the part of the sprite.
    glm::ivec2 exact{0};
    Rect part;
  };

  // Decodes pictures on a thread of its own, so that the frame only uploads them.
  class Decoder {
   public:
    explicit Decoder(const TextureCache& cache);

    // An exact picture takes the place of one asked for the same part of the same sprite and
    // not begun yet, whose key is returned.
    std::optional<int> Ask(const Wanted& wanted);
    // Lets go of the exact pictures asked for and not begun.
    void ForgetExact();
    std::int64_t Decoded() const { return decodedCount_; }
    // One decoded picture, if there is one.
    std::optional<std::pair<int, Bitmap>> Take();

   private:
    void Run(const std::stop_token& stop);

    const TextureCache& cache_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Wanted> asked_;
    std::deque<std::pair<int, Bitmap>> decoded_;
    std::atomic<std::int64_t> decodedCount_ = 0;
    std::jthread thread_;
  };

  const Entry& Make(Sprite sprite, int level, bool silhouette);
  void Want(Sprite sprite, int level, bool silhouette);
  void Want(const Wanted& wanted, float pixels);
  Bitmap Decode(const Wanted& wanted) const;
  Bitmap LoadLevel(Sprite sprite, int level) const;
  float Held() const;
  Entry Store(const Bitmap& bitmap, bool forText, bool nearest = false);
  Page& AddPage(glm::ivec2 size, bool forText, bool nearest);
  Picture Use(const Entry& entry) const;
  bool MayMake() const;
  void Drop(const Page& page);
  void ForgetExact();

  SDL_Renderer* renderer_;
  SpriteCatalog& catalog_;
  Typesetter& typesetter_;
  std::vector<std::unique_ptr<Page>> pages_;
  std::unordered_map<int, Entry> sprites_;
  std::unordered_map<TextBlock, Entry, HashOfText> texts_;
  // Exact pictures are kept among the sprites, under keys below the white's, given out here,
  // each once, for the scale of the window at the time.
  std::map<std::tuple<int, float, float, float, float, int, int>, int> exactKeys_;
  std::unordered_set<int> exactAtScale_;
  int exactKeysGiven_ = 0;
  float scale_ = 0;
  int framesAtScale_ = 0;
  bool windowOrder_;
  // The keys asked of the decoder, with the pixels that they will take.
  std::unordered_map<int, float> wanted_;
  Decoded early_;
  std::string textLanguage_;
  float textScale_ = 0;
  float budget_ = 0;
  bool ahead_ = false;
  bool complete_ = true;
  bool leftOut_ = false;
  std::chrono::steady_clock::time_point makingUntil_;
  std::int64_t frame_ = 0;
  std::int64_t misses_ = 0;
  std::int64_t missesWhenRehearsed_ = 0;
  // Last, so that its thread ends before what it reads.
  Decoder decoder_{*this};
};
