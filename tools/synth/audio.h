#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;

// One instant of stereo sound; full scale is 1.
struct Frame {
  float left = 0;
  float right = 0;

  Frame operator+(Frame other) const { return {left + other.left, right + other.right}; }
  Frame operator-(Frame other) const { return {left - other.left, right - other.right}; }
  Frame operator*(float gain) const { return {left * gain, right * gain}; }
  Frame operator*(Frame gains) const { return {left * gains.left, right * gains.right}; }
  Frame& operator+=(Frame other) { return *this = *this + other; }
  float Peak() const { return std::fmax(std::abs(left), std::abs(right)); }
};

using Audio = std::vector<Frame>;

inline std::size_t FramesIn(double seconds) {
  return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline float FromDecibels(float decibels) {
  return std::pow(10.0f, decibels / 20);
}

// The gains of a position from -1 (left) to 1 (right), at constant power.
inline Frame Pan(float position) {
  return {std::sqrt(1 - position), std::sqrt(1 + position)};
}

}  // namespace synth
