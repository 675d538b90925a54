#pragma once

#include <vector>

#include "platform/engine/input.h"
#include "platform/engine/object.h"

// Takes the touches on its object's box, so that nothing behind it gets them. On its own, as
// <Cover/>, it only swallows them.
class Touchable : public Component {
 public:
  // Points are on the canvas.
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}

  // `tapped`: the finger came up over it, and was not taken away by a scroll view.
  virtual void OnRelease(bool /*tapped*/) {}

  // Whether a drag that began on it stays its own inside a scroll view.
  virtual bool KeepsDrags() const { return false; }
};

// Hands each finger to the frontmost touchable under it.
class TouchRouter {
 public:
  // The frontmost live touchable at a point of the canvas, or nothing.
  static Touchable* TouchableAt(Vec2 point);

  void Route(const InputEvent& event);

 private:
  struct Grip {
    int finger;
    Vec2 start;
    Ref<Touchable> target;
  };

  static void Drag(Grip& grip, Vec2 point);

  std::vector<Grip> grips_;
};
