/*
 * Adds echo and reverb to a mix from separate sends. Both effects run frame by frame over delay
 * lines, reading what comes out before pushing what goes in. They process as many frames as the
 * send has, so the mix must be at least as long, and RingSeconds tells how much silence to append
 * for the tails.
 */
#include "synth/room.h"

#include <array>

#include "synth/filter.h"

namespace synth {
namespace {

constexpr float kEchoFeedback = 0.42f;
// After nine passes the feedback leaves 0.42^9, about 0.0004 or -68 dB.
constexpr int kAudibleEchoes = 9;

// Far below hearing; keeps dying feedback out of the denormal numbers, which are very slow.
constexpr Frame kFloor{1e-15f, 1e-15f};

template <typename Sample>
class DelayLine {
 public:
  // The length must be at least 1. The slot at `position` is both the oldest sample and the next
  // to be overwritten.
  explicit DelayLine(std::size_t length) : samples(length) {}

  Sample Oldest() const { return samples[position]; }

  void Push(Sample sample) {
    samples[position] = sample;
    position = position + 1 == samples.size() ? 0 : position + 1;
  }

 private:
  std::vector<Sample> samples;
  std::size_t position = 0;
};

// An all-pass stage: smears a click into a burst without colouring it.
Frame Diffuse(DelayLine<Frame>& line, Frame input) {
  constexpr float kSmear = 0.6f;
  const Frame delayed = line.Oldest();
  const Frame fed = input + delayed * kSmear;
  line.Push(fed);
  return delayed - fed * kSmear;
}

// One path between the hall's walls, which swallow the highs first.
struct Reflection {
  DelayLine<float> line;
  float gain;
  float heard = 0;
};

}  // namespace

void AddEcho(Audio& mix, const Audio& send, float delaySeconds) {
  DelayLine<Frame> line(FramesIn(delaySeconds));
  Filter dull(FilterKind::LowPass, 3800);
  for (std::size_t index = 0; index < send.size(); ++index) {
    const Frame heard = dull.Process(line.Oldest());
    const float input = (send[index].left + send[index].right) / 2;
    // The send enters on the left as mono, and the feedback swaps sides, so echoes alternate left
    // and right. Each has passed the low-pass once more than the one before.
    line.Push(Frame{input + heard.right * kEchoFeedback, heard.left * kEchoFeedback} + kFloor);
    mix[index] += heard;
  }
}

// A feedback delay network: eight paths of prime lengths, each feeding all the others.
void AddReverb(Audio& mix, const Audio& send, float decaySeconds) {
  constexpr std::array kPathFrames = {1087, 1327, 1559, 1823, 2099, 2417, 2741, 3163};
  constexpr float kBrightness = 0.6f;
  constexpr float kOutputGain = 0.45f;
  std::vector<Reflection> paths;
  for (int frames : kPathFrames) {
    // Longer paths lose more per trip, so that they all fall 60 dB in the decay time: for 2
    // seconds, 1087 frames lose 0.74 dB and 3163 lose 2.15 dB.
    const float decibels = -60.f * static_cast<float>(frames) / kSampleRate / decaySeconds;
    paths.push_back({DelayLine<float>(frames), FromDecibels(decibels)});
  }
  std::array diffusers = {DelayLine<Frame>(149), DelayLine<Frame>(281), DelayLine<Frame>(463)};
  Filter mud(FilterKind::HighPass, 180);

  for (std::size_t index = 0; index < send.size(); ++index) {
    // The high-pass removes a constant, so the floor is added again for the stages after it.
    Frame input = mud.Process(send[index] + kFloor) + kFloor;
    for (auto& diffuser : diffusers) {
      input = Diffuse(diffuser, input);
    }
    float sum = 0;
    for (Reflection& path : paths) {
      path.heard += (path.line.Oldest() * path.gain - path.heard) * kBrightness;
      sum += path.heard;
    }
    // Subtracting twice the mean from every path mixes them without changing their total energy,
    // which leaves the decay to the gains and the damping. It needs the full sum, hence the two
    // loops.
    const float shared = 2 * sum / kPathFrames.size();
    for (std::size_t pair = 0; pair < paths.size(); pair += 2) {
      Reflection& left = paths[pair];
      Reflection& right = paths[pair + 1];
      left.line.Push(input.left + left.heard - shared);
      right.line.Push(input.right + right.heard - shared);
      mix[index] += Frame{left.heard, right.heard} * (pair % 4 == 0 ? kOutputGain : -kOutputGain);
    }
  }
}

double RingSeconds(float echoSeconds, float reverbSeconds) {
  return std::fmax(kAudibleEchoes * echoSeconds, 1.3 * reverbSeconds);
}

}  // namespace synth
