#pragma once

#include <atomic>
#include <span>

// The last stage before the speakers. It turns the mix down while many sounds together would clip,
// and fades it out and in when the game is silenced.
class OutputLimiter {
 public:
  static constexpr float kCeiling = 0.95f;

  explicit OutputLimiter(int sampleRate);

  // Works in place on alternating left and right samples, on the audio thread.
  void Process(std::span<float> samples);

  // May be called from any thread.
  void SetSilenced(bool value) { silenced = value; }

 private:
  float recoveryRate;
  float fadeStep;
  float gain = 1;
  float fade = 1;
  std::atomic<bool> silenced = false;
};
