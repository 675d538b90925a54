/*
 * Renders one note by adding up the layers of its instrument. For each layer, AddLayer sums the
 * detuned oscillator copies, then applies drive, filter, envelope and tremolo frame by frame. Slow
 * controls are refreshed once per block of frames, while the level is worked out for each frame to
 * stay smooth.
 */
#include "synth/voice.h"

#include <algorithm>
#include <numbers>

#include "synth/filter.h"
#include "synth/oscillator.h"

namespace synth {
namespace {

// Pitch, cutoff and FM depth move slowly enough to be worked out once in this many frames.
constexpr std::size_t kControlFrames = 16;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Falls from 1 like a struck string does, but arrives at exactly 0.
float DieAway(float progress) {
  // Halfway through, 0.5 cubed leaves 0.125.
  const float remaining = std::max(0.f, 1 - progress);
  return remaining * remaining * remaining;
}

// A struck sound ignores the hold and lasts for attack plus decay.
float Duration(const Envelope& envelope, float hold) {
  return envelope.sustain > 0 ? hold + envelope.release : envelope.attack + envelope.decay;
}

float Level(const Envelope& envelope, float time, float hold) {
  const bool released = envelope.sustain > 0 && time > hold;
  const float heldTime = released ? hold : time;
  const float level = heldTime < envelope.attack
                          ? heldTime / envelope.attack
                          : std::lerp(envelope.sustain, 1.f,
                                      DieAway((heldTime - envelope.attack) / envelope.decay));
  return released ? level * DieAway((time - hold) / envelope.release) : level;
}

float ValueAt(Fall fall, float time) {
  return fall.amount * std::exp(-time / fall.seconds);
}

// The factor starts at 1 and dips to 1 - depth, so tremolo only makes the sound quieter.
float TremoloAt(Wobble tremolo, float time) {
  return tremolo.depth > 0 ? 1 - tremolo.depth * (1 - std::cos(kTurn * tremolo.hertz * time)) / 2
                           : 1;
}

float HertzAt(const Layer& layer, float pitch, float time) {
  // Like a singer's, the vibrato grows as the note is held.
  constexpr float kVibratoOnset = 0.3f;
  const float vibrato = layer.vibrato.depth * std::min(1.f, time / kVibratoOnset) *
                        std::sin(kTurn * layer.vibrato.hertz * time);
  // Pitch 69 is 440 Hz and 12 semitones double it. A fixed frequency ignores the note's pitch, but
  // the offsets below still bend it.
  const float base = layer.fixedHertz > 0 ? layer.fixedHertz : 440 * std::exp2((pitch - 69) / 12);
  const float semitones =
      layer.transpose + layer.slide * time + ValueAt(layer.bend, time) + vibrato;
  return base * std::exp2(semitones / 12);
}

// One of the detuned copies of a layer's wave, with its own place between the speakers.
struct UnisonCopy {
  Oscillator oscillator;
  float ratio;
  Frame gains;
};

std::vector<UnisonCopy> MakeUnison(const Layer& layer, std::uint32_t seed) {
  constexpr float kWidth = 0.8f;
  const auto count = static_cast<float>(layer.unison);
  std::vector<UnisonCopy> copies;
  for (int index = 0; index < layer.unison; ++index) {
    const auto place = static_cast<float>(index);
    // Three copies get the sides -1, 0 and 1, which set both detuning in cents and position. A
    // single copy stays in the middle, as the formula would divide by zero.
    const float side = layer.unison == 1 ? 0 : 2 * place / (count - 1) - 1;
    // Unevenly spaced phases, or the copies would swell and cancel all together.
    copies.push_back({Oscillator(layer, place * place * 0.19f, seed * 16 + index),
                      std::exp2(side * layer.detune / 1200),
                      Pan(side * kWidth) * (1 / std::sqrt(count))});
  }
  return copies;
}

void AddLayer(Audio& audio, const Layer& layer, float pitch, float hold, std::uint32_t seed) {
  const std::size_t start = FramesIn(layer.delay);
  const std::size_t length = FramesIn(Duration(layer.envelope, hold));
  // Only grows the buffer, since layers overlap and an earlier one may be longer.
  audio.resize(std::max(audio.size(), start + length));

  std::vector<UnisonCopy> copies = MakeUnison(layer, seed);
  Filter filter(layer.filter, layer.cutoff, layer.resonance);
  const float gain = FromDecibels(layer.gain);
  float step = 0;
  float fmIndex = 0;
  for (std::size_t index = 0; index < length; ++index) {
    const float time = static_cast<float>(index) / kSampleRate;
    // Also true for frame 0, so the step, the FM depth and the filter are set before their first
    // use.
    if (index % kControlFrames == 0) {
      step = std::min(HertzAt(layer, pitch, time) / kSampleRate, 0.45f);
      fmIndex = ValueAt(layer.fmIndex, time);
      filter.Tune(layer.cutoff * std::exp2(ValueAt(layer.sweep, time)));
    }
    Frame frame;
    for (UnisonCopy& copy : copies) {
      frame += copy.gains * copy.oscillator.Next(step * copy.ratio, fmIndex);
    }
    if (layer.drive > 0) {
      frame = {std::tanh(frame.left * layer.drive), std::tanh(frame.right * layer.drive)};
    }
    const float level = gain * Level(layer.envelope, time, hold) * TremoloAt(layer.tremolo, time);
    audio[start + index] += filter.Process(frame) * level;
  }
}

}  // namespace

Audio RenderNote(const Instrument& instrument, float pitch, float holdSeconds) {
  Audio audio;
  // The seed depends on the pitch without its fraction or sign, so a repeated note gets the same
  // seeds. The factor leaves 64 layers their own seeds before the next pitch's begin.
  auto seed = static_cast<std::uint32_t>(std::abs(pitch)) * 64;
  for (const Layer& layer : instrument) {
    AddLayer(audio, layer, pitch, holdSeconds, ++seed);
  }
  return audio;
}

}  // namespace synth
