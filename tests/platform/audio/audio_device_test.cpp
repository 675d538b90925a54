/*
 * Checks the sound device by the samples it puts out as well as by the voices it returns. The
 * output goes to a file that keeps growing while the device is open, and Listen measures a stretch
 * written after it is called, so a change has to be made before listening. Sounds that must still
 * be playing when measured are looped.
 */
#include "platform/audio/audio_device.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/audio/output_limiter.h"

namespace {

// Runs the real mixer on SDL's "disk" driver, which writes to a file what speakers would play.
class AudioDeviceTest : public testing::Test {
 protected:
  // The variables have to be set before the device is opened, because SDL reads them when its
  // audio starts.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    device = OpenAudioDevice(ORVALIS_CLIPS);
    ASSERT_TRUE(device);
  }

  void TearDown() override {
    // The device is closed first, so that nothing is writing to the recording when it is removed.
    device.reset();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(recording);
  }

  // The peak of a tenth of a second, once whatever was already mixed has passed.
  float Listen() const {
    std::vector<float> samples(8192);
    const auto bytes = samples.size() * sizeof(float);
    // Skips one whole window from the present end of the file, then waits for a second one. With
    // 100,000 bytes written and a window of 32,768, it reads from 132,768 to 165,536. The bytes
    // are taken as floats, so the device must put out float samples.
    const auto start = std::filesystem::file_size(recording) + bytes;
    while (std::filesystem::file_size(recording) < start + bytes) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream(recording, std::ios::binary)
        .seekg(static_cast<std::streamoff>(start))
        .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes));
    // The wave swings to both sides of zero, so the deepest trough counts as much as the highest
    // crest.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
  }

  // The process number keeps test processes running side by side from sharing a recording.
  const std::string recording = testing::TempDir() + "orvalis_" + std::to_string(getpid()) + ".raw";
  std::unique_ptr<AudioDevice> device;
};

TEST_F(AudioDeviceTest, VoicesObeyVolumeSilenceAndStop) {
  for (const char* clip : {"music/stage_1", "effects/saw"}) {
    SCOPED_TRACE(clip);
    const auto stale = device->Play(clip, 1, true);
    device->Stop(stale);
    const auto voice = device->Play(clip, 0, true);
    EXPECT_EQ(Listen(), 0);
    device->SetVolume(voice, 1);
    // The stale voice was stopped before this one began; stopping it again must not silence the
    // newer sound, even if that took over its place.
    device->Stop(stale);
    device->Stop(AudioDevice::kNoVoice);
    EXPECT_GT(Listen(), 0.05f);
    device->SetSilenced(true);
    EXPECT_EQ(Listen(), 0);
    device->SetSilenced(false);
    EXPECT_GT(Listen(), 0.05f);
    device->Stop(voice);
    EXPECT_EQ(Listen(), 0);
  }
}

TEST_F(AudioDeviceTest, APileOfSoundsIsCappedAndNeverClips) {
  for (int time = 0; time < 20; ++time) {
    for (const char* clip : {"effects/boss_warning", "effects/explosion_huge", "effects/bomb"}) {
      device->Play(clip, 1, true);
    }
  }
  // Sixty sounds are asked for, 20 of each clip, and four of each are left playing. Passing -1
  // makes the mixer count all channels.
  EXPECT_EQ(Mix_Playing(-1), 3 * 4);
  EXPECT_LE(Listen(), OutputLimiter::kCeiling + 1e-6f);
}

TEST_F(AudioDeviceTest, ALoopOutlivesAFloodOfEveryEffect) {
  const auto loop = device->Play("effects/saw", 0, true);
  for (const auto& file : std::filesystem::directory_iterator(ORVALIS_CLIPS "/effects")) {
    for (int time = 0; time < 5; ++time) {
      EXPECT_NE(device->Play("effects/" + file.path().stem().string(), 0, false),
                AudioDevice::kNoVoice);
    }
  }
  // The flood was played at volume 0, so anything heard now can only be the loop that was started
  // before it.
  device->SetVolume(loop, 1);
  EXPECT_GT(Listen(), 0.05f);
}

TEST_F(AudioDeviceTest, AMissingClipOrDeviceIsNotFatal) {
  EXPECT_EQ(device->Play("effects/missing", 1, false), AudioDevice::kNoVoice);
  EXPECT_EQ(device->Play("music/missing", 1, true), AudioDevice::kNoVoice);
  device.reset();
  EXPECT_FALSE(OpenAudioDevice(ORVALIS_CLIPS, "libSDL2_mixer-none-such.so.0"));
  setenv("SDL_AUDIODRIVER", "none_such", 1);
  EXPECT_FALSE(OpenAudioDevice(ORVALIS_CLIPS));
}

}  // namespace
