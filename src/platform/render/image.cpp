/*
 * Turns an object's box and sprite settings into quads for the painter, and plays a series of
 * sprites on such an image. Drawing settles the box first, then takes one route: slices for a
 * sprite with margins, a pixel-exact copy if the painter accepts it, or else a radial fan, tiles
 * or a single quad. Flipbook draws nothing itself; it swaps the image's sprite and switches the
 * image on or off.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/content/binder.h"
#include "platform/engine/game_time.h"

REGISTER_ELEMENT(Image, "image");
REGISTER_COMPONENT(Flipbook);

namespace {

Vec2 SideLengths(const Corners& corners) {
  return {glm::distance(corners[0], corners[1]), glm::distance(corners[0], corners[3])};
}

Rect PartOf(const Rect& whole, const Rect& share) {
  return {whole.At(share.min), whole.At(share.max)};
}

}  // namespace

void Image::Bind(Binder& bind) {
  BIND(sprite, color, additive, fillAmount, border, tiles, offset, part, shadow);
  bind.Choice("fill", fill, {"right", "left", "up", "down", "radial"});
}

// With one side given, the missing one yields a ratio of 0, so the maximum picks the given side:
// (200, 0) with a sprite of (100, 50) becomes (200, 100).
Vec2 Image::SizeFor(const Painter& painter) const {
  const Vec2 size = object->size;
  if (!sprite || (size.x > 0 && size.y > 0)) {
    return size;
  }
  const Vec2 own = sprite.Size() * part.Size();
  return own * (size == Vec2(0) ? painter.ArtScale() : std::max(size.x / own.x, size.y / own.y));
}

Rect Image::FilledShare() const {
  const float amount = std::min(fillAmount, 1.0f);
  switch (fill) {
    case Fill::Left:
      return {{1 - amount, 0}, {1, 1}};
    case Fill::Up:
      return {{0, 0}, {1, amount}};
    case Fill::Down:
      return {{0, 1 - amount}, {1, 1}};
    default:
      return {{0, 0}, {amount, 1}};
  }
}

void Image::Draw(Painter& painter) const {
  const Rect box = Rect::Around(Vec2(0), SizeFor(painter));
  const Corners corners = painter.Place(box);
  if (fillAmount <= 0 || color.a <= 0 || !painter.IsVisible(corners)) {
    return;
  }
  if (sprite && border != Vec2(0)) {
    DrawSliced(painter, PartOf(box, FilledShare()));
    return;
  }
  const bool plain =
      shadow <= 0 && flash.a <= 0 && fillAmount >= 1 && tiles == Vec2(1) && offset == Vec2(0);
  // On refusal the painter has added nothing, so the ordinary route below can draw the image
  // without doubling it.
  if (plain && painter.AddPixelExact(sprite, box, part, {color, additive})) {
    return;
  }
  // The size a whole sprite would have on screen, which decides the picture's resolution: a box
  // 100 wide asks for 50 with two tiles, but 200 when showing half the sprite.
  const Vec2 drawnSize = SideLengths(corners) / (tiles * part.Size());
  const Picture picture = painter.PictureOf(sprite, drawnSize);
  if (shadow > 0) {
    painter.AddShadow(picture, corners, shadow, color.a);
  }
  if (fill == Fill::Radial && fillAmount < 1) {
    DrawRadial(painter, picture, box);
  } else if (tiles != Vec2(1) || offset != Vec2(0)) {
    DrawTiled(painter, picture, box);
  } else {
    // Box and part are cut by the same share, so a half-filled bar shows half the picture, not all
    // of it squeezed.
    const Rect share = FilledShare();
    painter.Add(picture, painter.Place(PartOf(box, share)), {color, additive}, PartOf(part, share));
  }
  if (flash.a > 0) {
    painter.Add(painter.PictureOf(sprite, drawnSize, true), corners,
                {flash.WithAlpha(flash.a * color.a)}, part);
  }
}

void Image::DrawSliced(Painter& painter, const Rect& box) const {
  // In a box too small for them, the margins shrink together so that corners stay round.
  const Vec2 room = box.Size() / glm::max(2.0f * border, Vec2(1e-3f));
  // With a border of 10, an art scale of 2 and a box 30 wide, room is 1.5, so two margins of 15
  // just meet and the middle column is skipped below.
  const float scale = std::min({painter.ArtScale(), room.x, room.y});
  const Vec2 drawnSize = SideLengths(painter.Place(Rect{Vec2(0), sprite.Size() * scale}));
  const Picture picture = painter.PictureOf(sprite, drawnSize);
  const std::array cuts = {box.min, box.min + border * scale, box.max - border * scale, box.max};
  const std::array shares = {Vec2(0), border / sprite.Size(), 1.0f - border / sprite.Size(),
                             Vec2(1)};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      if (const Vec2 size = cell(cuts).Size(); size.x > 0 && size.y > 0) {
        painter.Add(picture, painter.Place(cell(cuts)), {color, additive}, cell(shares));
      }
    }
  }
}

void Image::DrawTiled(Painter& painter, const Picture& picture, const Rect& box) const {
  // Counted in copies of the sprite. Two tiles across at an offset of 0.25 show 0.25 to 2.25:
  // three pieces, 0.75, 1 and 0.25 wide, each sampled within its own copy so that no texture has
  // to wrap.
  const Rect shown{glm::fract(offset), glm::fract(offset) + tiles};
  const glm::ivec2 count(glm::ceil(shown.max));
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 corner(column, row);
      const Rect piece = Rect{corner, corner + 1.0f}.Within(shown);
      const Rect share{(piece.min - shown.min) / tiles, (piece.max - shown.min) / tiles};
      painter.Add(picture, painter.Place(PartOf(box, share)), {color, additive},
                  {piece.min - corner, piece.max - corner});
    }
  }
}

void Image::DrawRadial(Painter& painter, const Picture& picture, const Rect& box) const {
  constexpr float kOctant = 45;
  // Dividing by the larger component pushes the point out to the square's edge, so 45 degrees
  // lands on a corner.
  const auto rimAt = [](float degrees) {
    const Vec2 direction = DirectionOf(-degrees);
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  const float end = fillAmount * 360;
  for (int quarter = 0; quarter < static_cast<int>(std::ceil(fillAmount * 4)); ++quarter) {
    const float from = static_cast<float>(quarter) * 2 * kOctant;
    // Each quad runs from the centre over one quarter, with the square's corner as its middle rim
    // point. At a fill of 0.3 the end is 108 degrees: the second quad's last two points coincide
    // there, leaving a triangle.
    const Corners points = {Vec2(0.5f), rimAt(from), rimAt(std::min(from + kOctant, end)),
                            rimAt(std::min(from + 2 * kOctant, end))};
    Corners corners{};
    std::ranges::transform(points, corners.begin(),
                           [&](Vec2 point) { return painter.Place(box.At(point)); });
    painter.Add(picture, corners, points, {color, color, color, color}, additive);
  }
}

void Flipbook::Bind(Binder& bind) {
  std::string stem;
  bind.Required("frames", stem);
  BIND(rate_, loop_);
  // The count so far is the next number, so the first gap ends the series.
  while (Sprite::Exists(fmt::format("{}_{}", stem, frames_.size()))) {
    frames_.emplace_back(fmt::format("{}_{}", stem, frames_.size()));
  }
  // Playing needs at least one frame for front() and the modulo, and OnLoaded needs the image.
  if (frames_.empty() || object->TryGet<Image>() == nullptr) {
    bind.Fail(fmt::format("needs an image on its object and a picture {}_0", stem));
  }
}

void Flipbook::OnLoaded() {
  image_ = object->Get<Image>();
}

void Flipbook::OnEnable() {
  time_ = 0;
  image_->sprite = frames_.front();
  // A run that did not loop has left the image switched off.
  image_->SetEnabled(true);
}

void Flipbook::OnUpdate() {
  time_ += Time::Delta();
  const auto frame = static_cast<std::size_t>(time_ * rate_);
  if (loop_ || frame < frames_.size()) {
    image_->sprite = frames_[frame % frames_.size()];
  } else {
    image_->SetEnabled(false);
  }
}
