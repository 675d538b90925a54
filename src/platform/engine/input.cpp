/*
 * Turns queued touch events into the state that one frame sees. BeginFrame clears the last frame's
 * flags and folds events from the queue into the fingers through Apply. The static queries read
 * the engine's current Input, so their answers hold until the next BeginFrame.
 */
#include "platform/engine/input.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace {

const Input& Current() {
  return Engine::Current().input;
}

}  // namespace

bool Input::Held() {
  return TouchCount() > 0;
}
bool Input::Pressed() {
  return Current().pressed_;
}
bool Input::Released() {
  return Current().released_;
}
Vec2 Input::Position() {
  return Current().position_;
}
Vec2 Input::Motion() {
  return Current().motion_;
}
int Input::TouchCount() {
  return static_cast<int>(Current().fingers_.size());
}
bool Input::BackPressed() {
  return Current().back_;
}

std::vector<InputEvent> Input::BeginFrame() {
  pressed_ = released_ = back_ = false;
  motion_ = Vec2(0);
  std::vector<InputEvent> events;
  // Moves and wheel turns merge into one frame, while a press, release or back ends it and leaves
  // the rest queued. Move, Press, Release thus takes two frames: Move with Press, then Release.
  while (!queue_.empty()) {
    const InputEvent event = events.emplace_back(queue_.front());
    queue_.pop_front();
    Apply(event);
    if (event.kind != InputEvent::Kind::Move && event.kind != InputEvent::Kind::Wheel) {
      break;
    }
  }
  return events;
}

void Input::Apply(const InputEvent& event) {
  const auto finger = std::ranges::find(fingers_, event.finger, &InputEvent::finger);
  const bool known = finger != fingers_.end();
  // With no finger down, begin equals end, so a new press counts as the first.
  const bool first = finger == fingers_.begin();
  if (event.kind == InputEvent::Kind::Back) {
    back_ = true;
  } else if (event.kind == InputEvent::Kind::Press && !known) {
    fingers_.push_back(event);
    pressed_ = first;
  } else if (event.kind == InputEvent::Kind::Move && known) {
    motion_ += first ? event.position - finger->position : Vec2(0);
    finger->position = event.position;
  } else if (event.kind == InputEvent::Kind::Release && known) {
    fingers_.erase(finger);
    released_ = first;
    // A second finger that is left behind takes over, with a drag of its own.
    pressed_ = first && !fingers_.empty();
  }
  // After the last release the position stays where that finger was last seen.
  if (!fingers_.empty()) {
    position_ = fingers_.front().position;
  }
}
