/*
 * Converts between angles and rotations and interpolates with clamped fractions; angles are in
 * degrees outside and radians inside.
 */
#include "platform/engine/math.h"

#include <algorithm>
#include <cmath>

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Column 2 is the turned z axis, whose y is minus the sine of the x angle. Rounding can push it
  // just past 1, where asin would give NaN, hence the clamp.
  return glm::degrees(Vec3(std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f)),
                           std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat FromAngle(float degrees) {
  return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
}

float AngleOf(Vec2 direction) {
  // atan2 counts from the right, so 90 comes off to count from up: (0, 1) gives 0, (-1, 0) gives
  // 90 and (0, -1) gives -180.
  return glm::degrees(std::atan2(direction.y, direction.x)) - 90;
}

Vec2 DirectionOf(float degrees) {
  const float radians = glm::radians(degrees);
  return {-std::sin(radians), std::cos(radians)};
}

float Lerp(float from, float to, float fraction) {
  return std::lerp(from, to, std::clamp(fraction, 0.0f, 1.0f));
}

Vec3 Lerp(Vec3 from, Vec3 to, float fraction) {
  return glm::mix(from, to, std::clamp(fraction, 0.0f, 1.0f));
}

Quat Slerp(Quat from, Quat to, float fraction) {
  return glm::normalize(glm::slerp(from, to, std::clamp(fraction, 0.0f, 1.0f)));
}

Color Lerp(Color from, Color to, float fraction) {
  return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
          Lerp(from.a, to.a, fraction)};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float distance) {
  // Within reach the target itself is returned, so a step neither overshoots nor stops short
  // through rounding.
  return glm::distance(from, to) <= distance ? to : from + Normalized(to - from) * distance;
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3(0);
}
