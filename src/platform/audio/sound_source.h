#pragma once

#include <string>
#include <string_view>

#include "platform/audio/audio_device.h"
#include "platform/engine/object.h"

// Plays one clip at a time, and any number of one-shots over it. A looping clip ends with the
// source's activity. Clips under "effects/" also fall silent while effects are muted.
class SoundSource : public Component {
 public:
  std::string clip;
  float volume = 1;
  bool mute = false;
  bool loop = false;

  // Starts the clip from its beginning.
  void Play();
  void Stop();
  void PlayOneShot(std::string_view oneShot, float share = 1) const;

  // Between Play and Stop.
  bool IsPlaying() const { return playing_; }

  // A one-shot that needs no source.
  static void PlayEffect(std::string_view effect, float effectVolume = 1);
  static void SetEffectsMuted(bool muted);

  // Silences all sound without stopping it, as behind an advertisement.
  static void SetSilenced(bool silenced);

  // Reads a field that names a clip, which must exist.
  static void BindClip(Binder& bind, std::string_view field, std::string& clipName);

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  float Loudness(std::string_view ofClip) const;

  AudioDevice::Voice voice_ = AudioDevice::kNoVoice;
  float sentLoudness_ = 0;
  bool autoplay_ = false;
  bool playing_ = false;
};
