/*
 * Plays music and effects and keeps the two sound switches. The switch values live in the hub and
 * are stored through preferences, while ApplySwitches carries them to the sound sources and the
 * menu. Music changes run as a routine that fades over several frames; muting leaves that routine
 * and its volume alone.
 */
#include "settings/sound.h"

#include "core/game_mnger.h"
#include "settings/settings_prefs.h"

REGISTER_COMPONENT(Sound);

namespace {

constexpr float kLobbyVolume = 0.6f;

// Any value other than Sound_On turns on. The hub's number and the preference change together, so
// they must belong to the same switch.
void Toggle(int& setting, const Pref<int>& pref) {
  setting = setting == Sound_On ? Sound_Muted : Sound_On;
  pref.Set(setting);
}

}  // namespace

void Sound::Bind(Binder& bind) {
  // Clips are appended in the order of the bound rows, and that position is what Bgm and Sfx
  // index. The rows must follow the order of the enums.
  bind.Each("music",
            [this](Binder& row) { SoundSource::BindClip(row, "clip", BgmClip.emplace_back()); });
  bind.Each("effect",
            [this](Binder& row) { SoundSource::BindClip(row, "clip", SfxClip.emplace_back()); });
  BIND(OBJ_bgmOn, OBJ_sfxOn);
  OPERATIONS(&Sound::SetBgm, &Sound::SetSfx);
}

void Sound::Load() {
  GM->NUM_bgm = kBgmPref.Index(Sound_Muted + 1);
  GM->NUM_sfx = kSfxPref.Index(Sound_Muted + 1);
  ApplySwitches();
  BgmPlay(Bgm_Lobby, kLobbyVolume, 0);
}

void Sound::SetBgm() {
  Toggle(GM->NUM_bgm, kBgmPref);
  ApplySwitches();
}

void Sound::SetSfx() {
  Toggle(GM->NUM_sfx, kSfxPref);
  ApplySwitches();
}

void Sound::ApplySwitches() {
  OBJ_bgmOn->SetActive(GM->NUM_bgm == Sound_On);
  OBJ_sfxOn->SetActive(GM->NUM_sfx == Sound_On);
  GM->AS_BgmGamePlay->mute = GM->NUM_bgm == Sound_Muted;
  SoundSource::SetEffectsMuted(GM->NUM_sfx == Sound_Muted);
}

void Sound::BgmPlay(Bgm bgm, float Vol, float timer) {
  RestartRoutine(&Sound::SoundVolumeCtrl, bgm, Vol, timer);
}

// The routines stop first, since a fade still running would raise the volume again in a later
// frame. Cancelling the calls drops a pending return to the lobby's music.
void Sound::SilenceMusic() {
  StopAllRoutines();
  CancelAllCalls();
  GM->AS_BgmGamePlay->volume = 0;
}

// The call is scheduled after SilenceMusic, which would otherwise cancel it.
void Sound::ReturnToLobbyMusic() {
  SilenceMusic();
  CallAfter(1, &Sound::BgmDealy);
}

void Sound::BgmDealy() {
  BgmPlay(Bgm_Lobby, kLobbyVolume, 0.5f);
}

Routine Sound::SoundVolumeCtrl(Bgm bgm, float targetVol, float fadeDuration) {
  co_await FadeMusicTo(0, fadeDuration);
  GM->AS_BgmGamePlay->clip = BgmClip.at(bgm);
  GM->AS_BgmGamePlay->Play();
  co_await FadeMusicTo(targetVol, fadeDuration);
}

// With 0 seconds the loop is skipped, so nothing is divided by zero and the volume changes at
// once. Fading from 0.6 to 0 over 0.5 seconds passes 0.3 after 0.25 seconds.
Routine Sound::FadeMusicTo(float volume, float seconds) {
  const float from = GM->AS_BgmGamePlay->volume;
  float elapsed = 0;
  while (elapsed < seconds) {
    GM->AS_BgmGamePlay->volume = Lerp(from, volume, elapsed / seconds);
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  // The last step of the loop falls short of the end, so the exact target is set here.
  GM->AS_BgmGamePlay->volume = volume;
}

void Sound::SfxPlay(Sfx Num_clip, float Num_vol) {
  GM->AS_etc->PlayOneShot(SfxClip.at(Num_clip), Num_vol);
}
