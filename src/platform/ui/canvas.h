#pragma once

#include "platform/render/camera.h"
#include "platform/render/graphic.h"

// The root of an interface: everything under it is laid out in canvas units and drawn in tree
// order over the play field. In the world its left and right edges lie at x = -3.5 and 3.5.
class Canvas : public Graphic {
 public:
  static constexpr float kWorldUnitsPerUnit = 7 / kCanvasSize.x;

  // Where an interface object stands on the canvas, and the reverse.
  static Vec2 PointOf(const Object& object) { return Vec2(object.Position()) / kWorldUnitsPerUnit; }
  static Vec3 ToWorld(Vec2 point) { return {point * kWorldUnitsPerUnit, 0}; }

  void Bind(Binder& bind) override;
  void Draw(Painter& /*painter*/) const override {}
  bool IsCanvas() const override { return true; }
};

// Cuts off what hangs under its object at the object's box, for the eye and for the finger.
class Clip : public Graphic {
 public:
  void Draw(Painter& /*painter*/) const override {}
  bool ClipsChildren() const override { return true; }
};
