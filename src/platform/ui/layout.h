#pragma once

#include "platform/engine/object.h"

// Lines up the shown children of its object by their boxes, around the object's origin, and makes
// the object's box just hold them. A row runs to the right, a column down, and a grid in rows.
class Layout : public Component {
 public:
  // Happens by itself each frame; call it to use the new places at once.
  void Arrange();

  void Bind(Binder& bind) override;
  void OnLoaded() override { Arrange(); }
  void OnEnable() override { Arrange(); }
  void OnLateUpdate() override { Arrange(); }

 protected:
  int columns_ = 1;

 private:
  Vec2 gap_{0};
  Vec2 padding_{0};

  // The lines hang down from the origin instead of lying around it.
  bool hang_ = false;
};
