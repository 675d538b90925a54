/*
 * Converts between world, canvas and viewport positions, and tints things by depth. The
 * conversions share one view centre, which follows the main camera's local position, while scale
 * and fog measure depth from the fixed rest position. Until a camera has loaded, the rest position
 * stands in for it.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/content/binder.h"
#include "platform/engine/engine.h"

REGISTER_COMPONENT(Camera);

namespace {

// The camera leans forward, so it looks at a point this far up the screen from itself.
constexpr float kLookAhead = 5.06f;
constexpr float kNearest = 1;

Vec3 CameraPosition() {
  return Camera::Main() != nullptr ? Camera::Main()->object->localPosition : Camera::kRestPosition;
}

}  // namespace

Camera* Camera::Main() {
  return Engine::Current().camera;
}

void Camera::OnLoaded() {
  // The camera loaded last becomes the main one.
  Engine::Current().camera = this;
  object->localPosition = kRestPosition;
}

Vec2 Camera::ViewCentre() {
  return Vec2(CameraPosition()) + Vec2(0, kLookAhead);
}

float Camera::ScaleAt(float z) {
  // Depth 0 gives 20 / 20 = 1 and depth 20 gives 20 / 40 = 0.5. The floor keeps the scale finite
  // and positive, so CanvasToWorld can divide by it.
  return -kRestPosition.z / std::max(z - kRestPosition.z, kNearest);
}

Vec2 Camera::WorldToCanvas(Vec3 position) {
  return (Vec2(position) - ViewCentre()) * ScaleAt(position.z) * kCanvasUnitsPerWorldUnit;
}

Vec3 Camera::CanvasToWorld(Vec2 point, float z) {
  return {point / (ScaleAt(z) * kCanvasUnitsPerWorldUnit) + ViewCentre(), z};
}

Vec2 Camera::WorldToViewport(Vec3 position) {
  return WorldToCanvas(position) / kCanvasSize + 0.5f;
}

Vec3 Camera::ViewportToWorld(Vec2 point, float z) {
  return CanvasToWorld(kCanvasRect.At(point), z);
}

Rect Camera::View() {
  return Rect::Around(ViewCentre(), kCanvasSize / kCanvasUnitsPerWorldUnit);
}

Lighting& Lighting::Current() {
  return Engine::Current().lighting;
}

Color Lighting::TintAt(float z) const {
  const float distance = z - Camera::kRestPosition.z;
  // With the default fog, z = 130 is 150 away and gets half of each colour. The floor of 1 avoids
  // dividing by zero when both fog distances are equal.
  return Lerp(ambient * sun, fog, (distance - fogStart) / std::max(fogEnd - fogStart, 1.0f));
}
