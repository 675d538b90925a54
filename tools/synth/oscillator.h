#pragma once

#include <cstdint>
#include <random>

#include "synth/score.h"

namespace synth {

// The raw wave of a layer. Its edges are smoothed so that high notes do not alias.
class Oscillator {
 public:
  Oscillator(const Layer& layer, float startPhase, std::uint32_t seed);

  // `step` is the frequency in cycles a sample.
  float Next(float step, float fmIndex);

 private:
  float Sample(float step, float fmIndex);

  Wave wave;
  float pulseWidth;
  float fmRatio;
  float phase;
  float fmPhase = 0;
  std::mt19937 noise;
};

}  // namespace synth
