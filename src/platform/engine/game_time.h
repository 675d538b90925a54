#pragma once

#include <cstdint>

// The two clocks of the frame loop. Both advance in fixed steps, whatever the display does: real
// time by kStep a frame, game time by that times the time scale.
class Time {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kStep = 1.0f / kFramesPerSecond;

  static double Now() { return state_.now; }
  static double RealNow() { return static_cast<double>(state_.frame) / kFramesPerSecond; }
  static std::int64_t Frame() { return state_.frame; }

  // The game time that this frame covers.
  static float Delta() { return state_.delta; }

  static float Scale() { return state_.scale; }
  static void SetScale(float scale) { state_.scale = scale; }

  // Stops game time without disturbing the scale, as behind an advertisement.
  static void SetHeld(bool held) { state_.held = held; }
  static bool IsHeld() { return state_.held; }

 private:
  friend class Engine;

  struct State {
    std::int64_t frame;
    double now;
    float delta;
    float scale;
    bool held;
  };

  static void Reset() { state_ = {.scale = 1}; }
  static void Advance() {
    const float scale = state_.held ? 0 : state_.scale;
    ++state_.frame;
    state_.delta = scale * kStep;
    state_.now += static_cast<double>(scale) / kFramesPerSecond;
  }

  static inline State state_{.scale = 1};
};
