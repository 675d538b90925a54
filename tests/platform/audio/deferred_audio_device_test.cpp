// The sound output opened late: nothing played before it opens is lost, and nothing is asked of
// an output that could not be opened.

#include "platform/audio/deferred_audio_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down what it is asked to do.
class RecordingDevice final : public AudioDevice {
 public:
  // Keeps a reference, so the list must outlive the device.
  explicit RecordingDevice(std::vector<std::string>& calls) : calls(calls) {}

  Voice Play(std::string_view clip, float, bool) override {
    calls.push_back("play " + std::string(clip));
    // Counts up before returning, so even the first voice differs from kNoVoice.
    return ++voices;
  }
  void SetVolume(Voice voice, float) override {
    calls.push_back("volume " + std::to_string(voice));
  }
  void Stop(Voice voice) override { calls.push_back("stop " + std::to_string(voice)); }
  void SetSilenced(bool silenced) override { calls.push_back(silenced ? "silence" : "sound"); }

 private:
  std::vector<std::string>& calls;
  Voice voices = kNoVoice;
};

// Kept outside the device, which belongs to the DeferredAudioDevice, so that a test can read it
// directly; times also counts attempts that gave no device.
struct Opened {
  int times = 0;
  std::vector<std::string> calls;
};

// The opener holds a reference to opened, which therefore has to be declared before the device
// that uses it. With works false it counts the attempt and returns null.
DeferredAudioDevice::Opener OpenerFor(Opened& opened, bool works = true) {
  return [&opened, works]() -> std::unique_ptr<AudioDevice> {
    ++opened.times;
    return works ? std::make_unique<RecordingDevice>(opened.calls) : nullptr;
  };
}

TEST(DeferredAudioDevice, OpensAtTheFirstPlayOrAtOpenOnceAndKeepsTheSilenceAskedBefore) {
  Opened early;
  DeferredAudioDevice played(OpenerFor(early));
  // There is no voice yet to stop or turn down, so these two calls are dropped, while the silence
  // is remembered. None of the three opens the output.
  played.Stop(1);
  played.SetVolume(1, 0.5f);
  played.SetSilenced(true);
  EXPECT_EQ(early.times, 0);
  const AudioDevice::Voice voice = played.Play("effects/click", 1, false);
  EXPECT_NE(voice, AudioDevice::kNoVoice);
  played.Open();
  played.Stop(voice);
  EXPECT_EQ(early.times, 1);
  // The silence comes ahead of the play, or the click would be heard. The stop and volume calls
  // made before opening are absent.
  EXPECT_EQ(early.calls, (std::vector<std::string>{"silence", "play effects/click", "stop 1"}));

  Opened late;
  DeferredAudioDevice opened(OpenerFor(late));
  opened.Open();
  opened.Open();
  opened.SetSilenced(false);
  opened.Play("music/lobby", 1, true);
  EXPECT_EQ(late.times, 1);
  // No silence was asked for before opening, so nothing precedes "sound", which is passed straight
  // on.
  EXPECT_EQ(late.calls, (std::vector<std::string>{"sound", "play music/lobby"}));
}

TEST(DeferredAudioDevice, AnOutputThatCannotOpenIsTriedOnceAndPlaysNothing) {
  Opened none;
  DeferredAudioDevice device(OpenerFor(none, false));
  EXPECT_EQ(device.Play("effects/click", 1, false), AudioDevice::kNoVoice);
  device.Open();
  device.SetSilenced(true);
  device.Stop(1);
  EXPECT_EQ(device.Play("effects/click", 1, false), AudioDevice::kNoVoice);
  // Two plays and an Open share a single attempt: the failure is remembered, not tried again.
  EXPECT_EQ(none.times, 1);
}

}  // namespace
