/*
 * Produces a layer's wave sample by sample. Phases are counted in cycles from 0 up to 1; Next
 * samples at the current phase and then advances it, so the first sample falls on the start phase.
 */
#include "synth/oscillator.h"

#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

float Wrap(float phase) {
  // The cast cuts towards zero, so this wraps phases that are not negative: 1.25 becomes 0.25.
  return phase - static_cast<float>(static_cast<int>(phase));
}

// What must be added to an upward jump of 2 at phase 0 to spread it over two samples (PolyBLEP).
float EdgeCorrection(float phase, float step) {
  if (phase < step) {
    const float remaining = 1 - phase / step;
    return -remaining * remaining;
  }
  if (phase > 1 - step) {
    const float elapsed = 1 - (1 - phase) / step;
    return elapsed * elapsed;
  }
  return 0;
}

}  // namespace

Oscillator::Oscillator(const Layer& layer, float startPhase, std::uint32_t seed)
    : wave(layer.wave),
      pulseWidth(layer.pulseWidth),
      fmRatio(layer.fmRatio),
      phase(Wrap(startPhase)),
      noise(seed) {}

float Oscillator::Next(float step, float fmIndex) {
  const float sample = Sample(step, fmIndex);
  phase = Wrap(phase + step);
  fmPhase = Wrap(fmPhase + step * fmRatio);
  return sample;
}

float Oscillator::Sample(float step, float fmIndex) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTurn * phase + (fmIndex > 0 ? fmIndex * std::sin(kTurn * fmPhase) : 0));
    case Wave::Triangle:
      return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
    case Wave::Saw:
      // The saw jumps down at the wrap, hence the minus; both sides of the jump then meet at 0.
      return 2 * phase - 1 - EdgeCorrection(phase, step);
    case Wave::Pulse: {
      // The mean of the bare pulse, removed so that no width leaves a constant offset: width 0.25
      // swings between 1.5 and -0.5.
      const float offset = 2 * pulseWidth - 1;
      return (phase < pulseWidth ? 1.f : -1.f) - offset + EdgeCorrection(phase, step) -
             EdgeCorrection(Wrap(phase + 1 - pulseWidth), step);
    }
    case Wave::Noise:
      return 2 * static_cast<float>(noise()) / static_cast<float>(std::mt19937::max()) - 1;
  }
  return 0;
}

}  // namespace synth
