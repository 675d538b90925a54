#pragma once

#include <array>
#include <chrono>
#include <span>
#include <vector>

#include "platform/engine/object.h"
#include "platform/render/camera.h"
#include "platform/render/texture_cache.h"

// Four corners on the canvas, counter-clockwise from the picture's bottom left.
using Corners = std::array<Vec2, 4>;

struct Quad {
  SDL_Texture* texture;
  Corners corners;
  Corners uv;
  std::array<std::array<std::uint8_t, 4>, 4> colors;
  int clip;
  // Drawn without blending: an opaque picture at full strength.
  bool opaque = false;
  Sprite sprite;
  bool text = false;
};

// Whether two quads go to GL in one call: the same texture, clip and blending.
bool SameBatch(const Quad& one, const Quad& other);

// Brings each quad forward to the last run of quads that it may join, if nothing drawn between
// them overlaps it. Quads that do not overlap come out the same in either order, so the frame
// shows the same pixels in fewer calls, each of which costs a software rasteriser a change of
// state.
void GroupBatches(std::vector<Quad>& quads);

// One frame as quads in drawing order. A quad's `clip` indexes `clips`.
struct DrawList {
  std::vector<Quad> quads;
  std::vector<Rect> clips;
};

// Walks the scene and lets each graphic add its quads to the frame.
class Painter {
 public:
  static constexpr Rect kWhole{{0, 0}, {1, 1}};

  struct Paint {
    Color color = kWhite;
    bool additive = false;
  };

  explicit Painter(TextureCache& textures) : textures_(textures) {}

  // A frame that is not complete may leave pictures that are not ready yet for a later one.
  const DrawList& Draw(const Object& root, float pixelsPerUnit, bool complete);
  // Whether the last Draw left out a picture that was not ready.
  bool LeftOut() const { return textures_.LeftOut(); }

  // After Draw: brings into the texture cache what the hidden parts of the tree would draw (menus
  // and popups not yet open, craft waiting in pools), so that they appear without a stall. Works
  // until `until` and carries on from there at the next call. Once a whole pass finds nothing
  // new it rests, until a frame draws something that was not ready.
  void Rehearse(const Object& root, std::chrono::steady_clock::time_point until);

  // The rest is for Graphic::Draw, and speaks of the object being drawn.

  // How many of the object's own units a canvas unit of art covers.
  float ArtScale() const { return state_.onCanvas ? 1 : 1 / kCanvasUnitsPerWorldUnit; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  bool IsOnCanvas() const { return state_.onCanvas; }

  // Onto the canvas, from the object's own space or from the world.
  Vec2 Place(Vec2 local) const { return origin_ + axes_ * local; }
  Corners Place(const Rect& local) const;
  Vec2 Project(Vec3 world) const;

  // Canvas units to one world unit at that depth.
  float ProjectedScale(float z) const;

  bool IsVisible(const Corners& corners) const;

  // `drawnSize` is how large the whole sprite comes out on the canvas. No sprite is plain white.
  Picture PictureOf(Sprite sprite, Vec2 drawnSize, bool silhouette = false);
  Picture PictureOf(const TextBlock& block);

  void Add(const Picture& picture, const Corners& corners, Paint paint, const Rect& part = kWhole);

  // With a point of the picture and a colour for each corner.
  void Add(const Picture& picture, const Corners& corners, const Corners& points,
           const std::array<Color, 4>& colors, bool additive);

  // The same quad once more, as a shadow on the ground.
  void AddShadow(const Picture& picture, Corners corners, float height, float opacity);

 private:
  struct State {
    glm::mat3 basis{1};
    Vec3 position{0};
    float alpha = 1;
    DrawBand band = DrawBand::Craft;
    int clip = 0;
    bool onCanvas = false;
  };

  struct Order {
    int band;
    float z;
    std::size_t quad;
  };

  void Visit(const Object& object, const State& parent);
  bool VisitHidden(const Object& object, const State& parent);
  void Enter(const State& state);
  static State Within(const Object& object, const State& parent);

  TextureCache& textures_;
  DrawList list_;
  std::vector<Quad> unsorted_;
  std::vector<Order> order_;
  float pixelsPerUnit_ = 1;
  Vec2 viewCentre_{0};

  struct Rehearsal {
    bool on = false;
    bool resting = false;
    std::chrono::steady_clock::time_point until;
    std::size_t visited = 0;
    std::size_t resumeAt = 0;
    std::int64_t missesAtPassStart = 0;
    // The tree walked; another starts a new pass.
    const Object* root = nullptr;
  };
  Rehearsal rehearsal_;

  State state_;
  Vec2 origin_{0};
  glm::mat2 axes_{1};
  Color tint_ = kWhite;
};
