#include "synth/mastering.h"

#include <algorithm>

#include "synth/filter.h"

namespace synth {
namespace {

void RemoveRumble(Audio& audio) {
  Filter filter(FilterKind::HighPass, 30);
  for (Frame& frame : audio) {
    frame = filter.Process(frame);
  }
}

// The level of the loudest stretch of `window` frames. Deep bass counts for less, as it does to
// the ear.
float Level(const Audio& audio, std::size_t window) {
  Filter ear(FilterKind::HighPass, 80, 0.5f);
  std::vector<double> energyUpTo = {0};
  double loudest = 0;
  for (const Frame& frame : audio) {
    const Frame heard = ear.Process(frame);
    energyUpTo.push_back(energyUpTo.back() + heard.left * heard.left + heard.right * heard.right);
    const std::size_t end = energyUpTo.size() - 1;
    loudest = std::max(loudest, energyUpTo[end] - energyUpTo[end - std::min(end, window)]);
  }
  return static_cast<float>(std::sqrt(loudest / static_cast<double>(2 * window)));
}

void Normalise(Audio& audio, std::size_t window, float loudness) {
  const float gain = FromDecibels(loudness) / std::max(Level(audio, window), 1e-6f);
  for (Frame& frame : audio) {
    frame = frame * gain;
  }
}

// Keeps the gains from rising faster than the time constant allows, in the iterators' direction.
// A loop goes round twice, to carry a dip across its seam.
template <typename Iterator>
void SlowRecovery(Iterator begin, Iterator end, float seconds, bool loops) {
  const float rate = 1 / (seconds * kSampleRate);
  float gain = 1;
  for (int lap = 0; lap < (loops ? 2 : 1); ++lap) {
    for (Iterator allowed = begin; allowed != end; ++allowed) {
      gain = std::min(*allowed, gain + (1 - gain) * rate);
      *allowed = gain;
    }
  }
}

// Turns the level down just ahead of every peak above the ceiling, and gently up again.
void Limit(Audio& audio, bool loops) {
  std::vector<float> gains;
  gains.reserve(audio.size());
  for (const Frame& frame : audio) {
    gains.push_back(kCeiling / std::max(frame.Peak(), kCeiling));
  }
  SlowRecovery(gains.begin(), gains.end(), 0.05f, loops);
  SlowRecovery(gains.rbegin(), gains.rend(), 0.002f, loops);
  for (std::size_t index = 0; index < audio.size(); ++index) {
    audio[index] = audio[index] * gains[index];
  }
}

void TrimTail(Audio& audio) {
  const float inaudible = FromDecibels(-60);
  while (!audio.empty() && audio.back().Peak() < inaudible) {
    audio.pop_back();
  }
  const std::size_t fade = std::min(audio.size(), FramesIn(0.005));
  for (std::size_t index = 0; index < fade; ++index) {
    Frame& frame = audio[audio.size() - 1 - index];
    frame = frame * (static_cast<float>(index) / static_cast<float>(fade));
  }
}

}  // namespace

void MasterLoop(Audio& audio, std::size_t length, float loudness) {
  RemoveRumble(audio);
  for (std::size_t index = length; index < audio.size(); ++index) {
    audio[index % length] += audio[index];
  }
  audio.resize(length);
  Normalise(audio, length, loudness);
  Limit(audio, true);
}

void MasterOneShot(Audio& audio, float loudness) {
  RemoveRumble(audio);
  Normalise(audio, FramesIn(0.1), loudness);
  Limit(audio, false);
  TrimTail(audio);
}

}  // namespace synth
