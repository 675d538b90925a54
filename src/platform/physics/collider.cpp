/*
 * Enlists bodies and colliders in the physics step whenever they are enabled, and checks a
 * collider's shape as it is bound.
 */
#include "platform/physics/collider.h"

#include "platform/content/binder.h"
#include "platform/engine/engine.h"
#include "platform/physics/shape.h"

REGISTER_COMPONENT(Body);
REGISTER_COMPONENT(Collider);

void Body::Bind(Binder& bind) {
  BIND(velocity);
}

void Body::OnEnable() {
  Engine::Current().physics.Enlist(*this);
}

void Collider::Bind(Binder& bind) {
  BIND(radius, box, offset, solid);
  // The two sides are equal when both shapes are given or neither is.
  if ((radius > 0) == (box != Vec2(0))) {
    bind.Fail("give either a radius or a box");
  }
}

void Collider::OnEnable() {
  body_ = object->FindInParents<Body>();
  Engine::Current().physics.Enlist(*this);
}

void Collider::OnDisable() {
  // Events still queued for the ended spell no longer match and go unreported.
  spell_ = 0;
}

Rect Collider::Bounds() const {
  return Shape::Of(*this).Bounds();
}
