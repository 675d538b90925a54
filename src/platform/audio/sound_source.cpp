/*
 * Turns a component's clip, volume, mute and loop settings into calls on the engine's audio
 * device, which may be absent. Play starts a voice and remembers the loudness it sent;
 * OnLateUpdate compares that with the current settings and passes on a change, so writing a
 * setting needs no call to the device. One-shots keep no voice number, so the source cannot stop
 * or adjust them later.
 */
#include "platform/audio/sound_source.h"

#include <utility>

#include "platform/content/binder.h"
#include "platform/engine/engine.h"

REGISTER_ELEMENT(SoundSource, "sound");

namespace {

AudioDevice* Device() {
  return Engine::Current().audio;
}

bool IsMutedEffect(std::string_view clip) {
  return Engine::Current().effectsMuted && clip.starts_with("effects/");
}

}  // namespace

void SoundSource::BindClip(Binder& bind, std::string_view field, std::string& clipName) {
  bind.Field(field, clipName);
  if (!clipName.empty() && !Engine::Current().assets.HasClip(clipName)) {
    bind.Fail(Engine::Current().assets.MissingClip(clipName));
  }
}

void SoundSource::Bind(Binder& bind) {
  BindClip(bind, "clip", clip);
  BIND(volume, loop, autoplay_);
}

void SoundSource::OnEnable() {
  if (autoplay_) {
    Play();
  }
}

void SoundSource::OnDisable() {
  // A clip that does not loop is left to play to its end.
  if (loop) {
    Stop();
  }
}

float SoundSource::Loudness(std::string_view ofClip) const {
  return mute || IsMutedEffect(ofClip) ? 0 : volume;
}

void SoundSource::Play() {
  Stop();
  playing_ = true;
  sentLoudness_ = Loudness(clip);
  // A loop starts even at loudness 0, because OnLateUpdate can raise it later; a single clip that
  // would be silent gets no voice.
  if (Device() != nullptr && !clip.empty() && (loop || sentLoudness_ > 0)) {
    voice_ = Device()->Play(clip, sentLoudness_, loop);
  }
}

void SoundSource::Stop() {
  playing_ = false;
  if (voice_ != AudioDevice::kNoVoice) {
    Device()->Stop(std::exchange(voice_, AudioDevice::kNoVoice));
  }
}

void SoundSource::OnLateUpdate() {
  if (voice_ != AudioDevice::kNoVoice && Loudness(clip) != sentLoudness_) {
    sentLoudness_ = Loudness(clip);
    Device()->SetVolume(voice_, sentLoudness_);
  }
}

void SoundSource::PlayOneShot(std::string_view oneShot, float share) const {
  PlayEffect(oneShot, Loudness(oneShot) * share);
}

void SoundSource::PlayEffect(std::string_view effect, float effectVolume) {
  if (Device() != nullptr && effectVolume > 0 && !IsMutedEffect(effect)) {
    Device()->Play(effect, effectVolume, false);
  }
}

void SoundSource::SetEffectsMuted(bool muted) {
  Engine::Current().effectsMuted = muted;
}

void SoundSource::SetSilenced(bool silenced) {
  Engine::Current().silenced = silenced;
  if (Device() != nullptr) {
    Device()->SetSilenced(silenced);
  }
}
