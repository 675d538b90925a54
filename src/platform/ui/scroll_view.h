#pragma once

#include "platform/content/action.h"
#include "platform/ui/touchable.h"

// Shows its object's first child, which is larger, through the object's box. It follows the finger
// and the wheel, and glides on after a flick.
class ScrollView : public Touchable {
 public:
  enum class Direction { Horizontal, Vertical };

  Action dragBegan;
  Action dragEnded;

  int Axis() const { return static_cast<int>(direction_); }

  // From 0 at the left or the bottom to 1 at the right or the top. Setting it clamps and stops.
  float Position() const;
  void SetPosition(float position);

  // Brings something inside as near the middle as the ends allow.
  void Reveal(const Object& inside);

  void OnWheel(float notches);

  void Bind(Binder& bind) override;
  void OnLoaded() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(bool tapped) override;
  bool KeepsDrags() const override { return true; }

 private:
  float Travel() const;
  void MoveBy(float distance);
  void PlaceContent();

  Direction direction_ = Direction::Vertical;
  bool inertia_ = true;

  // How far it is scrolled from the top or the left, so that a list that grows stays put.
  float scrolled_ = 0;
  float lastScrolled_ = 0;
  float speed_ = 0;
  float finger_ = 0;
  bool held_ = false;
};
