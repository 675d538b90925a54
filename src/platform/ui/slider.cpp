/*
 * Turns a value or a drag into a clamped number, and that number into a fill amount and a knob
 * position. Changes go through SetValue, which stores and shows the value before it runs
 * `changed`, so listeners read the new one.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/content/binder.h"
#include "platform/ui/canvas.h"

REGISTER_COMPONENT(Slider);

void Slider::Bind(Binder& bind) {
  BIND(value_, min_, max_, wholeNumbers_, draggable_, changed);
  BIND_OPTIONAL(fill_, knob_);
}

void Slider::OnLoaded() {
  // A bar must not take the touches meant for the button that it lies on.
  SetEnabled(draggable_);
  ShowValue();
}

float Slider::Share() const {
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::SetValue(float value) {
  // NaN falls back to the minimum, and the upper bound never drops below the lower, as std::clamp
  // requires.
  value = std::isnan(value)
              ? min_
              : std::clamp(wholeNumbers_ ? std::round(value) : value, min_, std::max(min_, max_));
  const bool isNew = std::exchange(value_, value) != value;
  ShowValue();
  if (isNew) {
    changed();
  }
}

void Slider::SetMin(float min) {
  min_ = min;
  SetValue(value_);
}

void Slider::SetMax(float max) {
  max_ = max;
  SetValue(value_);
}

void Slider::OnDrag(Vec2 point) {
  // Local x runs from minus to plus half the width: -50 on a width of 200 gives 0.25. Beyond the
  // ends SetValue clamps.
  SetValue(Lerp(min_, max_, object->ToLocal(Canvas::ToWorld(point)).x / object->size.x + 0.5f));
}

void Slider::ShowValue() {
  if (fill_) {
    fill_->fillAmount = Share();
  }
  if (knob_) {
    knob_->localPosition.x = (Share() - 0.5f) * object->size.x;
  }
}
