#pragma once

#include <optional>

#include "platform/engine/math.h"

class Collider;

// A collider as it stands in the world: a circle when it has a radius, and a box otherwise.
struct Shape {
  Vec2 centre{0};
  Vec2 axis{1, 0};
  Vec2 half{0};
  float radius = 0;

  static Shape Of(const Collider& collider);

  Rect Bounds() const;

  // The radius of the largest circle inside it.
  float Thickness() const { return radius > 0 ? radius : glm::min(half.x, half.y); }
};

// When the two overlap, the normal from the first to the second.
std::optional<Vec2> Overlap(const Shape& first, const Shape& second);

struct ShapeHit {
  float fraction;
  Vec2 normal;
};

// Where the segment enters the shape. One that starts inside does not hit it.
std::optional<ShapeHit> CastAt(const Shape& shape, Vec2 from, Vec2 to);
