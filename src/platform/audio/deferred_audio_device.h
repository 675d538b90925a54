#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/audio/audio_device.h"

// The sound output, opened when it is first wanted or when Open is called, whichever comes
// first: loading the mixer and reaching the sound server take a while that the first picture
// need not wait for. Plays nothing where the output cannot be opened.
class DeferredAudioDevice final : public AudioDevice {
 public:
  using Opener = std::function<std::unique_ptr<AudioDevice>()>;

  explicit DeferredAudioDevice(Opener opener) : opener_(std::move(opener)) {}

  // Opens the output now, if it has not been opened; a failure is not retried.
  void Open();

  Voice Play(std::string_view clip, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;
  void SetSilenced(bool silenced) override;

 private:
  Opener opener_;
  std::unique_ptr<AudioDevice> device_;
  bool silenced_ = false;
};
