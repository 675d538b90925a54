#pragma once

#include "platform/content/action.h"
#include "platform/render/image.h"
#include "platform/ui/touchable.h"

// A value between two limits, shown by the image named "fill" and the object named "knob" under
// it. Bars and gauges are sliders that are not `draggable`.
class Slider : public Touchable {
 public:
  Action changed;

  float Value() const { return value_; }
  float Min() const { return min_; }
  float Max() const { return max_; }

  // From 0 at the minimum to 1 at the maximum.
  float Share() const;

  // Clamps the value to the limits, and runs `changed` if it is new.
  void SetValue(float value);
  void SetMin(float min);
  void SetMax(float max);

  void Bind(Binder& bind) override;
  void OnLoaded() override;
  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;
  bool KeepsDrags() const override { return draggable_; }

 private:
  void ShowValue();

  Ref<Image> fill_;
  Ref<Object> knob_;
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
  bool draggable_ = false;
};
