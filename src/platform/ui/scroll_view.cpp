/*
 * Keeps one distance, scrolled_, measured from the top or left, and derives the child's place from
 * it. Drags, wheel and glide change that distance or speed_, and PlaceContent then clamps it and
 * moves the child. OnLateUpdate measures the speed while a finger holds the list and spends it
 * after release.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/content/binder.h"
#include "platform/engine/game_time.h"
#include "platform/ui/canvas.h"

REGISTER_ELEMENT(ScrollView, "scroll");

namespace {

constexpr float kSpeedKeptEachFrame = 0.95f;
constexpr float kSlowestGlide = 20;
constexpr float kWheelNotch = 240;

}  // namespace

void ScrollView::Bind(Binder& bind) {
  bind.Choice("direction", direction_, {"horizontal", "vertical"});
  BIND(inertia_);
  if (object->ChildCount() == 0) {
    bind.Fail("needs a child to scroll");
  }
}

void ScrollView::OnLoaded() {
  object->Add<Clip>();
  PlaceContent();
}

float ScrollView::Travel() const {
  return std::max(object->Child(0)->size[Axis()] - object->size[Axis()], 0.0f);
}

// Content that fits has no travel, which gives 1 when vertical and 0 when horizontal.
float ScrollView::Position() const {
  const float share = Travel() > 0 ? scrolled_ / Travel() : 0;
  return direction_ == Direction::Vertical ? 1 - share : share;
}

void ScrollView::SetPosition(float position) {
  scrolled_ = Travel() * (direction_ == Direction::Vertical ? 1 - position : position);
  speed_ = 0;
  PlaceContent();
}

void ScrollView::Reveal(const Object& inside) {
  speed_ = 0;
  // In a vertical list, something 150 below the middle adds 150 to scrolled_, which raises the
  // content by as much.
  MoveBy(-object->ToLocal(inside.Position())[Axis()]);
}

void ScrollView::MoveBy(float distance) {
  scrolled_ += direction_ == Direction::Vertical ? distance : -distance;
  PlaceContent();
}

void ScrollView::PlaceContent() {
  // The NaN test comes first because clamp would let NaN through. Clamping here also covers
  // content that has shrunk since the last frame.
  scrolled_ = std::isnan(scrolled_) ? 0 : std::clamp(scrolled_, 0.0f, Travel());
  Object& content = *object->Child(0);
  const float fromStart = (content.size[Axis()] - object->size[Axis()]) / 2 - scrolled_;
  content.localPosition[Axis()] = direction_ == Direction::Vertical ? -fromStart : fromStart;
}

void ScrollView::OnWheel(float notches) {
  if (inertia_) {
    // The speed decays by 5% a frame, so this factor makes the whole glide add up to about
    // kWheelNotch per notch.
    speed_ -= notches * kWheelNotch * (1 - kSpeedKeptEachFrame) * Time::kFramesPerSecond;
    return;
  }
  // A list without inertia snaps, so a notch is a drag of most of a page.
  dragBegan();
  scrolled_ -= notches * object->size[Axis()] * 0.6f;
  PlaceContent();
  dragEnded();
}

void ScrollView::OnPress(Vec2 point) {
  held_ = true;
  speed_ = 0;
  finger_ = point[Axis()];
  lastScrolled_ = scrolled_;
  dragBegan();
}

void ScrollView::OnDrag(Vec2 point) {
  MoveBy(point[Axis()] - finger_);
  finger_ = point[Axis()];
}

void ScrollView::OnRelease(bool /*tapped*/) {
  held_ = false;
  speed_ = inertia_ ? speed_ : 0;
  dragEnded();
}

void ScrollView::OnDisable() {
  speed_ = 0;
}

void ScrollView::OnLateUpdate() {
  if (held_) {
    // A finger that rests before lifting lets the speed fade, so the list hardly glides.
    speed_ = Lerp(speed_, (scrolled_ - lastScrolled_) / Time::kStep, 0.4f);
    lastScrolled_ = scrolled_;
  } else {
    scrolled_ += speed_ * Time::kStep;
    // The ends are tested before PlaceContent clamps, since afterwards the overshoot would no
    // longer show.
    const bool spent = std::abs(speed_) < kSlowestGlide || scrolled_ < 0 || scrolled_ > Travel();
    speed_ = spent ? 0 : speed_ * kSpeedKeptEachFrame;
  }
  PlaceContent();
}
