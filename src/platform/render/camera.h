#pragma once

#include "platform/engine/object.h"

// The interface's space: origin in the middle, y up. Pictures are drawn in these units too.
inline constexpr Vec2 kCanvasSize{1440, 2560};
inline constexpr Rect kCanvasRect{{-720, -1280}, {720, 1280}};

// How many canvas units a world unit covers on the plane z = 0.
inline constexpr float kCanvasUnitsPerWorldUnit = 120;

// Looks at the play field. At rest it shows the plane z = 0 from x -6 to 6 and y -8.67 to 12.67;
// what lies deeper is smaller. Conversions ignore shakes, so that steering stays steady.
class Camera : public Component {
 public:
  static constexpr Vec3 kRestPosition{0, -3.06f, -20};

  static Camera* Main();

  // The world position in the middle of the view, and how much a depth scales an object.
  static Vec2 ViewCentre();
  static float ScaleAt(float z);

  static Vec2 WorldToCanvas(Vec3 position);
  static Vec3 CanvasToWorld(Vec2 point, float z = 0);

  // The viewport runs from (0, 0) at the bottom left to (1, 1).
  static Vec2 WorldToViewport(Vec3 position);
  static Vec3 ViewportToWorld(Vec2 point, float z = 0);

  // What the plane z = 0 shows.
  static Rect View();

  void OnLoaded() override;
};

// The light that falls on the ground and the clouds.
struct Lighting {
  Color ambient = kWhite;
  Color sun = kWhite;
  Color fog = kWhite;
  float fogStart = 100;
  float fogEnd = 200;

  static Lighting& Current();

  Color TintAt(float z) const;
};
