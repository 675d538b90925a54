#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

// A rotation from angles in degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

// A turn in the play plane: counter-clockwise, with 0 pointing up the screen.
Quat FromAngle(float degrees);

// The turn in the play plane that makes an object's up axis point along `direction`.
float AngleOf(Vec2 direction);
Vec2 DirectionOf(float degrees);

// Interpolations whose fraction is clamped to 0..1.
float Lerp(float from, float to, float fraction);
Vec3 Lerp(Vec3 from, Vec3 to, float fraction);
Quat Slerp(Quat from, Quat to, float fraction);

Vec3 MoveTowards(Vec3 from, Vec3 to, float distance);

// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    constexpr float kFull = 255;
    return {static_cast<float>(r) / kFull, static_cast<float>(g) / kFull,
            static_cast<float>(b) / kFull, static_cast<float>(a) / kFull};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

Color Lerp(Color from, Color to, float fraction);

// The values between two ends. Content writes "2 5", or "2" for both ends.
struct Range {
  float from = 0;
  float to = 0;

  float At(float fraction) const { return from + (to - from) * fraction; }
};

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
  }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y &&
           max.y >= other.min.y;
  }
  Rect Within(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  bool operator==(const Rect&) const = default;
};
