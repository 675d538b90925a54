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

// The ground drawn at one texel to a window pixel, so that it needs no filtering, which on a
// software rasteriser costs about twice as much as sampling nearest. Its picture is made at the
// size that it is drawn at, and its edges are moved to the nearest whole pixels: the picture
// shifts by less than half a pixel, and where an edge's rounding makes the quad a pixel longer
// than the picture, its last row is drawn twice, so that tiles that overlap still meet. It moves by
// whole pixels, so a graphics card, which filters at no cost, draws the ground filtered.
struct PixelExact {
  // The picture's size.
  glm::ivec2 pixels{0};
  // On the canvas, its edges on whole pixels of a window whose centre falls on `centre`.
  Rect placed;
  // The part of the picture that `placed` shows, from (0, 0) on, a little past 1 or short of it.
  Rect points;
};
PixelExact PixelExactOf(const Rect& drawn, float pixelsPerUnit, Vec2 centre);

// Walks the scene and lets each graphic add its quads to the frame.
class Painter {
 public:
  static constexpr Rect kWhole{{0, 0}, {1, 1}};

  struct Paint {
    Color color = kWhite;
    bool additive = false;
  };

  // Where software rasterises, the ground is drawn pixel exact (see PixelExact).
  Painter(TextureCache& textures, bool software) : textures_(textures), pixelExact_(software) {}

  // A frame that is not complete may leave pictures that are not ready yet for a later one.
  // `centre` is the window pixel, whole or half, that the canvas's centre falls on.
  // `blend` is how far between the last two steps the play field is drawn: at 1, where the last
  // left it.
  const DrawList& Draw(const Object& root, float pixelsPerUnit, Vec2 centre, bool complete,
                       float blend = 1);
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
  // How far between the last two steps the play field is drawn (see Draw).
  float Blend() const { return blend_; }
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

  // The ground's sprite drawn whole over the box, pixel exact (above). Returns false, having
  // added nothing, on a graphics card, and for what is not ground, is turned or flipped, or has
  // no picture ready.
  bool AddPixelExact(Sprite sprite, const Rect& box, const Rect& part, Paint paint);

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

  // One quad of the picture; untextured, a ramp's, its corners take the picture's colours there.
  void Push(const Picture& picture, const Corners& corners, const Corners& points,
            const std::array<Color, 4>& colors, bool additive, bool untextured);
  // A ramp's quad as untextured quads, cut where the ramp's first and last lines lie, beyond which
  // filtering holds their colour. False for a quad that they cannot draw the same.
  bool PushRamp(const Picture& picture, const Corners& corners, const Corners& points,
                const std::array<Color, 4>& colors, bool additive);

  void Visit(const Object& object, const State& parent);
  bool VisitHidden(const Object& object, const State& parent);
  void Enter(const State& state);
  State Within(const Object& object, const State& parent) const;
  Vec3 DrawnPosition(const Object& object, const State& parent) const;

  TextureCache& textures_;
  bool pixelExact_;
  DrawList list_;
  std::vector<Quad> unsorted_;
  std::vector<Order> order_;
  float pixelsPerUnit_ = 1;
  float blend_ = 1;
  Vec2 pixelCentre_{0};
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
