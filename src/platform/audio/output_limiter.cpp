/*
 * Scales interleaved stereo in place by a gain that drops at once on a peak and creeps back
 * towards 1, times a linear fade; both carry over from one buffer to the next.
 */
#include "platform/audio/output_limiter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRecoverySeconds = 0.15f;
constexpr float kFadeSeconds = 0.01f;

}  // namespace

OutputLimiter::OutputLimiter(int sampleRate)
    : recoveryRate(1 / (kRecoverySeconds * static_cast<float>(sampleRate))),
      fadeStep(1 / (kFadeSeconds * static_cast<float>(sampleRate))) {}

void OutputLimiter::Process(std::span<float> samples) {
  const float fadeChange = silenced ? -fadeStep : fadeStep;
  for (std::size_t index = 0; index + 1 < samples.size(); index += 2) {
    float& left = samples[index];
    float& right = samples[index + 1];
    // A peak of 1.9 gives 0.95 / 1.9 = 0.5.
    const float allowed = kCeiling / std::max({std::abs(left), std::abs(right), kCeiling});
    gain = std::min(allowed, gain + (1 - gain) * recoveryRate);
    fade = std::clamp(fade + fadeChange, 0.f, 1.f);
    left *= gain * fade;
    right *= gain * fade;
  }
}
