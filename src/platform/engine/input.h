#pragma once

#include <deque>
#include <vector>

#include "platform/engine/math.h"

// What a finger or the mouse did, in canvas units. The mouse is a finger while its button is down.
struct InputEvent {
  enum class Kind { Press, Move, Release, Wheel, Back };

  Kind kind = Kind::Move;
  int finger = 0;
  Vec2 position{0};
  float wheel = 0;
};

// The fingers and the back key as they stand in this frame.
class Input {
 public:
  // The first finger: down now, went down in this frame, came up in this frame.
  static bool Held();
  static bool Pressed();
  static bool Released();

  // Where it is, and how far it moved in this frame, in canvas units.
  static Vec2 Position();
  static Vec2 Motion();

  static int TouchCount();
  static bool BackPressed();

  void Push(const InputEvent& event) { queue_.push_back(event); }

  // Takes this frame's events from the queue. A press and its release never share a frame.
  std::vector<InputEvent> BeginFrame();

 private:
  void Apply(const InputEvent& event);

  std::deque<InputEvent> queue_;
  std::vector<InputEvent> fingers_;
  Vec2 position_{0};
  Vec2 motion_{0};
  bool pressed_ = false;
  bool released_ = false;
  bool back_ = false;
};
