/*
 * Turns colliders into world-space circles and boxes, then answers overlap and ray questions with
 * Box2D's collision routines alone, without a Box2D world. Shape::Of takes a snapshot that the
 * other functions work from, so it has to be taken again once the object has moved. A radius above
 * zero marks a circle throughout, and the helpers rebuild the Box2D shape and transform for each
 * question.
 */
#include "platform/physics/shape.h"

#include <box2d/box2d.h>

#include "platform/physics/collider.h"

namespace {

// Box2D cannot work with a shape that has been scaled to nothing.
constexpr float kSmallest = 0.005f;

b2Transform TransformOf(const Shape& shape) {
  b2Transform transform;
  transform.p.Set(shape.centre.x, shape.centre.y);
  transform.q.c = shape.axis.x;
  transform.q.s = shape.axis.y;
  return transform;
}

b2CircleShape CircleOf(const Shape& shape) {
  b2CircleShape circle;
  circle.m_radius = shape.radius;
  return circle;
}

b2PolygonShape BoxOf(const Shape& shape) {
  b2PolygonShape box;
  box.SetAsBox(shape.half.x, shape.half.y);
  // Box2D gives polygons a thin skin, which would count boxes a little apart as overlapping.
  box.m_radius = 0;
  return box;
}

b2Manifold Collide(const Shape& first, const Shape& second) {
  b2Manifold manifold{};
  if (first.radius > 0) {
    const b2CircleShape one = CircleOf(first);
    const b2CircleShape other = CircleOf(second);
    b2CollideCircles(&manifold, &one, TransformOf(first), &other, TransformOf(second));
  } else if (const b2PolygonShape one = BoxOf(first); second.radius > 0) {
    const b2CircleShape other = CircleOf(second);
    b2CollidePolygonAndCircle(&manifold, &one, TransformOf(first), &other, TransformOf(second));
  } else {
    const b2PolygonShape other = BoxOf(second);
    b2CollidePolygons(&manifold, &one, TransformOf(first), &other, TransformOf(second));
  }
  return manifold;
}

}  // namespace

Shape Shape::Of(const Collider& collider) {
  const Object& object = *collider.object;
  const Vec2 scale = glm::abs(Vec2(object.WorldScale()));
  Shape shape{.centre = Vec2(object.ToWorld(Vec3(collider.offset, 0)))};
  if (collider.radius > 0) {
    // A circle stays a circle under uneven scale, so the larger side decides: radius 1 scaled by 2
    // and 3 becomes 3.
    shape.radius = std::max(collider.radius * std::max(scale.x, scale.y), kSmallest);
    return shape;
  }
  shape.half = glm::max(collider.box * scale * 0.5f, Vec2(kSmallest));
  const Vec2 up = Normalized(Vec3(Vec2(object.Up()), 0));
  if (up != Vec2(0)) {
    // Up turned a quarter clockwise: (0, 1) gives (1, 0). A zero up keeps the default axis.
    shape.axis = {up.y, -up.x};
  }
  return shape;
}

Rect Shape::Bounds() const {
  const Vec2 along = glm::abs(axis);
  // With axis (0.6, 0.8) and half (2, 1) the box reaches 1.2 + 0.8 = 2 across and 1.6 + 0.6 = 2.2
  // up.
  const Vec2 reach = radius > 0 ? Vec2(radius) : along * half.x + Vec2(along.y, along.x) * half.y;
  return {centre - reach, centre + reach};
}

std::optional<Vec2> Overlap(const Shape& first, const Shape& second) {
  // Box2D's mixed test takes the polygon first, so this case is asked the other way round and its
  // normal negated. The swapped call has the box first, so it goes no deeper.
  if (first.radius > 0 && second.radius == 0) {
    const std::optional<Vec2> reversed = Overlap(second, first);
    return reversed ? std::optional(-*reversed) : std::nullopt;
  }
  const b2Manifold manifold = Collide(first, second);
  if (manifold.pointCount == 0) {
    return std::nullopt;
  }
  b2WorldManifold contact;
  contact.Initialize(&manifold, TransformOf(first), first.radius, TransformOf(second),
                     second.radius);
  return Vec2(contact.normal.x, contact.normal.y);
}

std::optional<ShapeHit> CastAt(const Shape& shape, Vec2 from, Vec2 to) {
  // The 1 ends the ray at `to`, so the fraction runs from 0 to 1 along the segment.
  const b2RayCastInput ray{{from.x, from.y}, {to.x, to.y}, 1};
  b2RayCastOutput hit{};
  const bool hits = shape.radius > 0 ? CircleOf(shape).RayCast(&hit, ray, TransformOf(shape), 0)
                                     : BoxOf(shape).RayCast(&hit, ray, TransformOf(shape), 0);
  return hits ? std::optional(ShapeHit{hit.fraction, {hit.normal.x, hit.normal.y}}) : std::nullopt;
}
