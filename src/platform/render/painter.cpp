#include "platform/render/painter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <tuple>
#include <utility>

#include "platform/engine/game_time.h"
#include "platform/render/graphic.h"
#include "platform/ui/canvas.h"

namespace {

constexpr int kInterfaceBand = 100;

Corners CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

// The rectangle whose corners these are, in the order of CornersOf.
std::optional<Rect> RectOf(const Corners& points) {
  const Rect rect{points[0], points[2]};
  if (CornersOf(rect) != points || rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) {
    return std::nullopt;
  }
  return rect;
}

// Whether the corners are a rectangle moved, turned, stretched or sheared: then a point's
// place among them is the same mix of the corners as on the picture.
bool IsParallelogram(const Corners& corners) {
  const Vec2 across = corners[0] + corners[2] - corners[1] - corners[3];
  const Vec2 extent = glm::abs(corners[2] - corners[0]) + glm::abs(corners[3] - corners[1]);
  return glm::all(glm::lessThanEqual(glm::abs(across), extent * 1e-4f));
}

// At `at` among the corners, from (0, 0) at the first to (1, 1) at the third.
Vec2 Mix(Vec2 from, Vec2 to, float fraction) {
  return glm::mix(from, to, fraction);
}

Color Mix(Color from, Color to, float fraction) {
  return Lerp(from, to, fraction);
}

template <class Value>
Value Bilinear(const std::array<Value, 4>& corners, Vec2 at) {
  return Mix(Mix(corners[0], corners[1], at.x), Mix(corners[3], corners[2], at.x), at.y);
}

Rect BoundsOf(const Corners& corners);

// Whether a quad covers the whole window, upright, within a clip that leaves the window whole.
bool Covers(const Corners& corners, const Rect& clip) {
  const Rect bounds = BoundsOf(corners);
  if (clip != kCanvasRect || bounds.Within(kCanvasRect) != kCanvasRect) {
    return false;
  }
  float twiceArea = 0;
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    const Vec2 from = corners[corner];
    const Vec2 to = corners[(corner + 1) % corners.size()];
    twiceArea += from.x * to.y - to.x * from.y;
  }
  // Upright when it fills its own bounds.
  const Vec2 size = bounds.Size();
  return std::abs(twiceArea) / 2 >= size.x * size.y * (1 - 1e-5f);
}

Rect BoundsOf(const Corners& corners) {
  return {glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
          glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))};
}

std::array<std::uint8_t, 4> Premultiplied(Color color, bool additive) {
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  const auto byte = [alpha](float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * alpha * 255);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

// A ramp's colour at a point of its picture, (0, 0) at the bottom left, premultiplied, 0 to 1 by
// channel in the order of a quad's colours: filtered, a picture holds its first and last lines'
// colours out to its edges.
std::array<float, 4> RampAt(const Bitmap::Ramp& ramp, Vec2 point) {
  const float steps = static_cast<float>(ramp.steps);
  const float line = ramp.down ? (1 - point.y) * steps - 0.5f : point.x * steps - 0.5f;
  const float fraction = ramp.steps > 1 ? std::clamp(line / (steps - 1), 0.0f, 1.0f) : 0;
  std::array<float, 4> color{};
  for (const int channel : {0, 1, 2, 3}) {
    // ARGB: red is the third byte from the bottom, alpha the top one.
    const int shift = channel == 3 ? 24 : 16 - 8 * channel;
    const auto byte = [shift](std::uint32_t pixel) {
      return static_cast<float>((pixel >> shift) & 0xffU);
    };
    color[channel] = std::lerp(byte(ramp.first), byte(ramp.last), fraction) / 255;
  }
  return color;
}

// A quad's premultiplied colour times a picture's, as sampling it would draw.
std::array<std::uint8_t, 4> Shaded(std::array<std::uint8_t, 4> color,
                                   const std::array<float, 4>& picture) {
  for (std::size_t channel = 0; channel < color.size(); ++channel) {
    color[channel] = static_cast<std::uint8_t>(std::lround(color[channel] * picture[channel]));
  }
  return color;
}

glm::mat3 BasisOf(const Object& object) {
  const Quat rotation = object.jolt.angles == Vec3(0)
                            ? object.localRotation
                            : object.localRotation * FromEuler(object.jolt.angles);
  glm::mat3 basis = glm::mat3_cast(rotation);
  const Vec3 scale = object.localScale + object.jolt.scale;
  for (int axis = 0; axis < 3; ++axis) {
    basis[axis] *= scale[axis];
  }
  return basis;
}

}  // namespace

bool SameBatch(const Quad& one, const Quad& other) {
  return one.texture == other.texture && one.clip == other.clip && one.opaque == other.opaque;
}

void GroupBatches(std::vector<Quad>& quads) {
  struct Batch {
    std::vector<std::size_t> quads;
    // All that its quads cover.
    Rect bounds;
  };
  std::vector<Batch> batches;
  for (std::size_t at = 0; at < quads.size(); ++at) {
    const Rect bounds = BoundsOf(quads[at].corners);
    auto joined = batches.rend();
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
      if (SameBatch(quads[batch->quads.front()], quads[at])) {
        joined = batch;
        break;
      }
      if (batch->bounds.Overlaps(bounds)) {
        break;
      }
    }
    if (joined == batches.rend()) {
      batches.push_back({{at}, bounds});
    } else {
      joined->quads.push_back(at);
      joined->bounds = {glm::min(joined->bounds.min, bounds.min),
                        glm::max(joined->bounds.max, bounds.max)};
    }
  }
  if (batches.size() == quads.size()) {
    return;
  }
  std::vector<Quad> grouped;
  grouped.reserve(quads.size());
  for (const Batch& batch : batches) {
    for (const std::size_t at : batch.quads) {
      grouped.push_back(quads[at]);
    }
  }
  quads = std::move(grouped);
}

PixelExact PixelExactOf(const Rect& drawn, float pixelsPerUnit, Vec2 centre) {
  // In window pixels, down from the top left, as the window draws.
  const Vec2 from = centre + Vec2(drawn.min.x, -drawn.max.y) * pixelsPerUnit;
  const Vec2 to = centre + Vec2(drawn.max.x, -drawn.min.y) * pixelsPerUnit;
  const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(to - from)), glm::ivec2(1));
  const Vec2 snappedFrom = glm::round(from);
  const Vec2 snappedTo = glm::max(glm::round(to), snappedFrom + 1.0f);
  const Vec2 min = Vec2(snappedFrom.x - centre.x, centre.y - snappedTo.y) / pixelsPerUnit;
  const Vec2 max = Vec2(snappedTo.x - centre.x, centre.y - snappedFrom.y) / pixelsPerUnit;
  // The picture's first column and top row lie on the snapped left and top edges.
  const Vec2 share = (snappedTo - snappedFrom) / Vec2(pixels);
  return {.pixels = pixels, .placed = {min, max}, .points = {{0, 1 - share.y}, {share.x, 1}}};
}

bool Painter::AddPixelExact(Sprite sprite, const Rect& box, const Rect& part, Paint paint) {
  const bool upright = std::abs(axes_[0][1]) < 1e-6f && std::abs(axes_[1][0]) < 1e-6f &&
                       axes_[0][0] > 0 && axes_[1][1] > 0;
  if (!pixelExact_ || !sprite || rehearsal_.on || state_.onCanvas ||
      state_.band != DrawBand::Ground || !upright) {
    return false;
  }
  const PixelExact exact = PixelExactOf(BoundsOf(Place(box)), pixelsPerUnit_, pixelCentre_);
  Picture picture = textures_.Exact(sprite, part, exact.pixels);
  if (picture.texture == nullptr) {
    return false;
  }
  picture.sprite = sprite;
  // Drawn whole, its last row or column repeated where the rounding of its edges asks.
  picture.shown = exact.points;
  Add(picture, CornersOf(exact.placed), paint, exact.points);
  return true;
}

const DrawList& Painter::Draw(const Object& root, float pixelsPerUnit, Vec2 centre, bool complete,
                              float blend) {
  pixelsPerUnit_ = pixelsPerUnit;
  blend_ = blend;
  pixelCentre_ = centre;
  viewCentre_ = Camera::ViewCentre();
  if (const Camera* camera = Camera::Main()) {
    viewCentre_ += Vec2(camera->object->jolt.position);
  }
  textures_.BeginFrame(pixelsPerUnit, complete);
  unsorted_.clear();
  order_.clear();
  list_.quads.clear();
  list_.clips = {kCanvasRect};

  Visit(root, {});
  std::ranges::sort(
      order_, {}, [](const Order& order) { return std::tuple(order.band, -order.z, order.quad); });
  // What an opaque quad over the whole window hides is not drawn.
  const auto hidden =
      std::ranges::find_if(order_ | std::views::reverse, [this](const Order& order) {
        const Quad& quad = unsorted_[order.quad];
        return quad.opaque && Covers(quad.corners, list_.clips[quad.clip]);
      });
  for (auto order = hidden.base() == order_.begin() ? order_.begin() : std::prev(hidden.base());
       order != order_.end(); ++order) {
    list_.quads.push_back(unsorted_[order->quad]);
  }
  GroupBatches(list_.quads);
  return list_;
}

// What flies on the play field is drawn on its way from where it stood before the last step.
// What comes on, changes hands or leaps (a tile of ground starting over, a shot taken back to its
// gun) stands where it is now; so does the interface.
Vec3 Painter::DrawnPosition(const Object& object, const State& parent) const {
  constexpr float kFarthestStep = 3;
  const Object::Before& before = object.before;
  if (blend_ >= 1 || parent.onCanvas || rehearsal_.on ||
      before.step != static_cast<std::int32_t>(Time::Frame() - 1) ||
      glm::dot(object.localPosition - before.position, object.localPosition - before.position) >
          kFarthestStep * kFarthestStep) {
    return object.localPosition;
  }
  return glm::mix(before.position, object.localPosition, blend_);
}

Painter::State Painter::Within(const Object& object, const State& parent) const {
  State state = parent;
  state.position += parent.basis * (DrawnPosition(object, parent) + object.jolt.position);
  state.basis = parent.basis * BasisOf(object);
  state.alpha *= object.alpha;
  state.band = object.band != DrawBand::Inherited ? object.band : parent.band;
  return state;
}

void Painter::Visit(const Object& object, const State& parent) {
  State state = Within(object, parent);
  if (state.alpha <= 0) {
    return;
  }
  for (const auto& component : object.Components()) {
    const Graphic* graphic = component->IsLive() ? component->AsGraphic() : nullptr;
    if (graphic == nullptr) {
      continue;
    }
    state.onCanvas = state.onCanvas || graphic->IsCanvas();
    Enter(state);
    graphic->Draw(*this);
    if (graphic->ClipsChildren()) {
      const Rect box = BoundsOf(Place(Rect::Around(Vec2(0), object.size)));
      list_.clips.push_back(box.Within(list_.clips[state.clip]));
      state.clip = static_cast<int>(list_.clips.size()) - 1;
    }
  }
  for (const auto& child : object.Children()) {
    if (child->IsActive()) {
      Visit(*child, state);
    }
  }
}

void Painter::Rehearse(const Object& root, std::chrono::steady_clock::time_point until) {
  if (std::exchange(rehearsal_.root, &root) != &root) {
    rehearsal_.resting = false;
    rehearsal_.resumeAt = 0;
  }
  // Something new on screen may mean more is about to come.
  if (textures_.Misses() != textures_.MissesWhenRehearsed()) {
    rehearsal_.resting = false;
  }
  // First what is on screen already, at a stand-in level.
  while (std::chrono::steady_clock::now() < until && textures_.MakeWanted()) {
  }
  if (rehearsal_.resting) {
    textures_.MarkRehearsed();
    return;
  }
  if (rehearsal_.resumeAt == 0) {
    rehearsal_.missesAtPassStart = textures_.Misses();
  }
  rehearsal_.on = true;
  rehearsal_.until = until;
  rehearsal_.visited = 0;
  textures_.BeginAhead(until);
  const bool finished = VisitHidden(root, {});
  textures_.EndAhead();
  rehearsal_.on = false;
  if (finished) {
    rehearsal_.resumeAt = 0;
    rehearsal_.resting = textures_.Misses() == rehearsal_.missesAtPassStart;
  }
  textures_.MarkRehearsed();
}

bool Painter::VisitHidden(const Object& object, const State& parent) {
  State state = Within(object, parent);
  const bool ahead = rehearsal_.visited++ < rehearsal_.resumeAt;
  if (!ahead && std::chrono::steady_clock::now() >= rehearsal_.until) {
    rehearsal_.resumeAt = rehearsal_.visited - 1;
    return false;
  }
  for (const auto& component : object.Components()) {
    const Graphic* graphic = component->AsGraphic();
    if (graphic == nullptr) {
      continue;
    }
    state.onCanvas = state.onCanvas || graphic->IsCanvas();
    if (!ahead && textures_.HasRoom()) {
      Enter(state);
      try {
        graphic->Draw(*this);
      } catch (const std::exception&) {
        // What cannot be drawn yet is not prepared either; drawing it for real will tell.
      }
    }
  }
  for (const auto& child : object.Children()) {
    if (!VisitHidden(*child, state)) {
      return false;
    }
  }
  return true;
}

void Painter::Enter(const State& state) {
  state_ = state;
  origin_ = Project(state.position);
  axes_ = glm::mat2(state.basis) * ProjectedScale(state.position.z);
  const bool lit =
      !state.onCanvas && (state.band == DrawBand::Ground || state.band == DrawBand::Clouds);
  tint_ = (lit ? Lighting::Current().TintAt(state.position.z) : kWhite).WithAlpha(state.alpha);
}

float Painter::ProjectedScale(float z) const {
  return state_.onCanvas ? 1 / Canvas::kWorldUnitsPerUnit
                         : Camera::ScaleAt(z) * kCanvasUnitsPerWorldUnit;
}

Vec2 Painter::Project(Vec3 world) const {
  return (Vec2(world) - (state_.onCanvas ? Vec2(0) : viewCentre_)) * ProjectedScale(world.z);
}

Corners Painter::Place(const Rect& local) const {
  Corners corners = CornersOf(local);
  for (Vec2& corner : corners) {
    corner = Place(corner);
  }
  return corners;
}

bool Painter::IsVisible(const Corners& corners) const {
  // What is hidden now may be shown anywhere.
  return rehearsal_.on || BoundsOf(corners).Overlaps(list_.clips[state_.clip]);
}

Picture Painter::PictureOf(Sprite sprite, Vec2 drawnSize, bool silhouette) {
  if (!sprite) {
    return textures_.White();
  }
  const Vec2 scale = drawnSize / sprite.Size();
  const float pixelsPerUnit = std::max(scale.x, scale.y) * pixelsPerUnit_;
  if (rehearsal_.on) {
    // Nothing is drawn: the picture only has to be on its way.
    textures_.Ask(sprite, pixelsPerUnit, silhouette);
    return textures_.White();
  }
  Picture picture = textures_.Of(sprite, pixelsPerUnit, silhouette);
  picture.sprite = sprite;
  return picture;
}

Picture Painter::PictureOf(const TextBlock& block) {
  Picture picture = textures_.Of(block, pixelsPerUnit_);
  picture.text = true;
  return picture;
}

void Painter::Add(const Picture& picture, const Corners& corners, Paint paint, const Rect& part) {
  Add(picture, corners, CornersOf(part), {paint.color, paint.color, paint.color, paint.color},
      paint.additive);
}

void Painter::Add(const Picture& picture, const Corners& corners, const Corners& points,
                  const std::array<Color, 4>& colors, bool additive) {
  // Not made yet: it comes in a later frame.
  if (rehearsal_.on || picture.texture == nullptr) {
    return;
  }
  // Only what the picture shows is drawn: a quad cut to it covers the same pixels the same way.
  Corners drawn = corners;
  Corners drawnPoints = points;
  std::array<Color, 4> drawnColors = colors;
  if (const std::optional<Rect> part = RectOf(points); part && IsParallelogram(corners)) {
    const Rect kept = part->Within(picture.shown);
    if (kept.max.x <= kept.min.x || kept.max.y <= kept.min.y) {
      return;
    }
    if (kept != *part) {
      const Corners at =
          CornersOf({(kept.min - part->min) / part->Size(), (kept.max - part->min) / part->Size()});
      for (std::size_t corner = 0; corner < at.size(); ++corner) {
        drawn[corner] = Bilinear(corners, at[corner]);
        drawnColors[corner] = Bilinear(colors, at[corner]);
      }
      drawnPoints = CornersOf(kept);
    }
  }
  if (!picture.ramp || !PushRamp(picture, drawn, drawnPoints, drawnColors, additive)) {
    Push(picture, drawn, drawnPoints, drawnColors, additive, false);
  }
}

void Painter::Push(const Picture& picture, const Corners& corners, const Corners& points,
                   const std::array<Color, 4>& colors, bool additive, bool untextured) {
  order_.push_back(
      state_.onCanvas
          ? Order{kInterfaceBand + (state_.band == DrawBand::Overlay ? 1 : 0), 0, unsorted_.size()}
          : Order{static_cast<int>(state_.band), state_.position.z, unsorted_.size()});
  Quad& quad = unsorted_.emplace_back(Quad{.texture = untextured ? nullptr : picture.texture,
                                           .corners = corners,
                                           .clip = state_.clip,
                                           .opaque = picture.opaque && !additive,
                                           .sprite = picture.sprite,
                                           .text = picture.text});
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    quad.colors[corner] = Premultiplied(colors[corner] * tint_, additive);
    if (untextured) {
      quad.colors[corner] = Shaded(quad.colors[corner], RampAt(*picture.ramp, points[corner]));
    } else {
      quad.uv[corner] = picture.uv.At(points[corner]);
    }
    quad.opaque = quad.opaque && quad.colors[corner][3] == 255;
  }
}

bool Painter::PushRamp(const Picture& picture, const Corners& corners, const Corners& points,
                       const std::array<Color, 4>& colors, bool additive) {
  // Colours blended across a quad times a ramp across it would not be a straight mix.
  const std::optional<Rect> part = RectOf(points);
  if (!part || !IsParallelogram(corners) ||
      !std::ranges::all_of(colors, [&](Color color) { return color == colors[0]; })) {
    return false;
  }
  const Bitmap::Ramp& ramp = *picture.ramp;
  const int axis = ramp.down ? 1 : 0;
  // Where the first and last lines' centres lie on the picture, (0, 0) at its bottom left.
  const float half = 0.5f / static_cast<float>(ramp.steps);
  std::vector<float> cuts{part->min[axis]};
  for (const float line : {half, 1 - half}) {
    if (ramp.steps > 1 && line > part->min[axis] && line < part->max[axis]) {
      cuts.push_back(line);
    }
  }
  cuts.push_back(part->max[axis]);
  for (std::size_t piece = 0; piece + 1 < cuts.size(); ++piece) {
    Rect share{{0, 0}, {1, 1}};
    Rect points{part->min, part->max};
    share.min[axis] = (cuts[piece] - part->min[axis]) / part->Size()[axis];
    share.max[axis] = (cuts[piece + 1] - part->min[axis]) / part->Size()[axis];
    points.min[axis] = cuts[piece];
    points.max[axis] = cuts[piece + 1];
    const Corners at = CornersOf(share);
    Corners placed;
    for (std::size_t corner = 0; corner < placed.size(); ++corner) {
      placed[corner] = Bilinear(corners, at[corner]);
    }
    Push(picture, placed, CornersOf(points), colors, additive, true);
  }
  return true;
}

void Painter::AddShadow(const Picture& picture, Corners corners, float height, float opacity) {
  if (rehearsal_.on || picture.texture == nullptr) {
    return;
  }
  // The light stands at the upper left, and a shadow is smaller the higher its caster flies.
  constexpr Vec2 kFall{60, -100};
  constexpr float kShrink = 0.3f;
  constexpr float kDarkness = 0.3f;
  for (Vec2& corner : corners) {
    corner = origin_ + (corner - origin_) * (1 - kShrink * height) + kFall * height;
  }
  Add(picture, corners, {kBlack.WithAlpha(kDarkness * opacity)});
  if (!state_.onCanvas) {
    order_.back().band = std::min(order_.back().band - 1, static_cast<int>(DrawBand::Shadows));
    order_.back().z = 0;
  }
}
