#pragma once

#include "platform/platform.h"

enum Bgm : int { Bgm_Lobby, Bgm_Boss, Bgm_Stage1, Bgm_Stage2, Bgm_Stage3, Bgm_Endless };
enum Sfx : int { Sfx_StageClear, Sfx_BossWarning, Sfx_Reward, Sfx_BoxOpen, Sfx_StageStart };

// The music, the numbered effects, and the two switches that mute them. Muting effects silences
// every effect clip, so no other code needs to test NUM_sfx.
class Sound : public Component {
 public:
  // Applies the stored switches and starts the lobby's music.
  void Load();

  // Fades the music out, changes the piece, and fades that in, each over `timer` seconds.
  void BgmPlay(Bgm bgm, float Vol, float timer);
  void SilenceMusic();

  // After a run: silence, and a second later the lobby's music.
  void ReturnToLobbyMusic();

  void SfxPlay(Sfx Num_clip, float Num_vol);

  void SetBgm();
  void SetSfx();

  void Bind(Binder& bind) override;

 private:
  void BgmDealy();
  Routine SoundVolumeCtrl(Bgm bgm, float targetVol, float fadeDuration);
  Routine FadeMusicTo(float volume, float seconds);
  void ApplySwitches();

  std::vector<std::string> BgmClip;
  std::vector<std::string> SfxClip;
  Ref<Object> OBJ_bgmOn;
  Ref<Object> OBJ_sfxOn;
};
