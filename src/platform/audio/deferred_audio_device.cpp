#include "platform/audio/deferred_audio_device.h"

void DeferredAudioDevice::Open() {
  if (!opener_) {
    return;
  }
  device_ = std::exchange(opener_, nullptr)();
  if (device_ && silenced_) {
    device_->SetSilenced(true);
  }
}

AudioDevice::Voice DeferredAudioDevice::Play(std::string_view clip, float volume, bool loop) {
  Open();
  return device_ ? device_->Play(clip, volume, loop) : kNoVoice;
}

// A voice comes only from an open output, so before it opens there is nothing to change.
void DeferredAudioDevice::SetVolume(Voice voice, float volume) {
  if (device_) {
    device_->SetVolume(voice, volume);
  }
}

void DeferredAudioDevice::Stop(Voice voice) {
  if (device_) {
    device_->Stop(voice);
  }
}

void DeferredAudioDevice::SetSilenced(bool silenced) {
  silenced_ = silenced;
  if (device_) {
    device_->SetSilenced(silenced);
  }
}
