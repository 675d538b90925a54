/*
 * Pairs each score in a content folder with the WAV clip of the same name and checks the clip's
 * level, ends and length. CheckClips decodes a clip, applies the shared checks and then calls the
 * test's own check, a plain function pointer, so the lambdas passed to it cannot capture. The
 * score decides whether a clip must loop without a jump or begin and end near silence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "synth/audio.h"
#include "synth/score_reader.h"

namespace {

namespace fs = std::filesystem;

synth::Audio ReadClip(const fs::path& file) {
  constexpr int kHeaderBytes = 44;
  // Taken as 16-bit interleaved stereo after the header: a file of 52 bytes gives 4 samples, hence
  // 2 frames.
  std::vector<std::int16_t> samples((fs::file_size(file) - kHeaderBytes) / 2);
  std::ifstream(file, std::ios::binary)
      .seekg(kHeaderBytes)
      .read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
  synth::Audio audio(samples.size() / 2);
  for (std::size_t index = 0; index < audio.size(); ++index) {
    audio[index] = {samples[2 * index] / 32768.f, samples[2 * index + 1] / 32768.f};
  }
  return audio;
}

// A click is a step across the seam that is larger than any of the steps just around it.
void ExpectSeamless(const synth::Audio& audio) {
  float usualStep = 0;
  for (std::size_t index = 1; index < 32; ++index) {
    // Walks the last 31 steps while `index` walks the first 31, so the clip needs at least 32
    // frames.
    const std::size_t late = audio.size() - index;
    usualStep = std::max({usualStep, (audio[index] - audio[index - 1]).Peak(),
                          (audio[late] - audio[late - 1]).Peak()});
  }
  EXPECT_LE((audio.front() - audio.back()).Peak(), usualStep * 1.2f);
}

// Checks what holds for every clip of the folder, and hands each on for the folder's own checks.
void CheckClips(const fs::path& folder, void (*check)(const synth::Audio&)) {
  for (const fs::path& score :
       fs::directory_iterator(fs::path(ORVALIS_CONTENT) / "sound" / folder)) {
    SCOPED_TRACE(score);
    const auto audio = ReadClip(ORVALIS_CLIPS / folder / score.filename().replace_extension("wav"));
    // A failed ASSERT returns from CheckClips, so the folder's remaining clips go unchecked.
    ASSERT_GT(audio.size(), synth::FramesIn(0.03));
    const float peak = std::ranges::max(audio, {}, &synth::Frame::Peak).Peak();
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(peak, 0.9f);
    if (synth::ReadScore(score).loopSeconds) {
      ExpectSeamless(audio);
    } else {
      EXPECT_LT(audio.front().Peak(), 0.002f);
      EXPECT_LT(audio.back().Peak(), 0.002f);
    }
    check(audio);
  }
}

TEST(RenderedClips, MusicIsLongSeamlessAndEvenlyLoud) {
  CheckClips("music", [](const synth::Audio& audio) {
    EXPECT_GE(audio.size(), synth::FramesIn(45));
    double energy = 0;
    for (const synth::Frame& frame : audio) {
      energy += (frame.left * frame.left + frame.right * frame.right) / 2;
    }
    // Mean square of both channels in decibels: -19 to -16 dB, or about 0.013 to 0.025 before the
    // logarithm.
    EXPECT_NEAR(10 * std::log10(energy / static_cast<double>(audio.size())), -17.5, 1.5);
  });
}

TEST(RenderedClips, EffectsAreShortAndNeitherClipNorClick) {
  CheckClips("effects",
             [](const synth::Audio& audio) { EXPECT_LT(audio.size(), synth::FramesIn(5)); });
}

}  // namespace
