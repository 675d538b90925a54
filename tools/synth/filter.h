/*
 * Shapes a stereo signal one frame at a time, with both channels sharing one tuning. Tune may be
 * called between frames, since it changes the coefficients and leaves the running state alone.
 */
#pragma once

#include <algorithm>
#include <numbers>

#include "synth/audio.h"
#include "synth/score.h"

namespace synth {

// A two-pole state-variable filter in trapezoidal form, which stays stable while it is swept.
class Filter {
 public:
  Filter(FilterKind kind, float cutoff, float resonance = 0.7f)
      : kind(kind), damping(1 / resonance) {
    Tune(cutoff);
  }

  void Tune(float cutoff) {
    // The clamp keeps the angle below a quarter turn, reached at 22050 Hz, where the tangent blows
    // up.
    slope = std::tan(std::numbers::pi_v<float> * std::clamp(cutoff, 10.f, 19000.f) / kSampleRate);
    scale = 1 / (1 + slope * (slope + damping));
  }

  Frame Process(Frame input) {
    const Frame band = (bandState + (input - lowState) * slope) * scale;
    const Frame low = lowState + band * slope;
    bandState = band * 2 - bandState;
    lowState = low * 2 - lowState;
    switch (kind) {
      case FilterKind::LowPass:
        return low;
      case FilterKind::BandPass:
        // Scaling by the damping gives a gain of 1 at the cutoff, whatever the resonance.
        return band * damping;
      case FilterKind::HighPass:
        return input - band * damping - low;
      case FilterKind::None:
        break;
    }
    return input;
  }

 private:
  FilterKind kind;
  float damping;
  float slope = 0;
  float scale = 0;
  Frame bandState;
  Frame lowState;
};

}  // namespace synth
