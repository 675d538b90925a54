/*
 * Works the sound switches through the options menu and starts cross-fades by direct calls, then
 * reads the stored switches and the music source's clip, volume and mute flag. A restart in
 * between shows that the switches come from storage and not from memory.
 */
#include "settings/sound.h"
#include "core/game_mnger.h"
#include "game_fixture.h"

namespace {

using SoundTest = GameTest;

TEST_F(SoundTest, TheSwitchesAreStoredRestoredAndKeptApart) {
  Play("veteran 11\nstart\ntap Go_Option\ntap SetSfx");
  EXPECT_EQ(GM->NUM_sfx, Sound_Muted);
  EXPECT_FALSE(GM->AS_BgmGamePlay->mute) << "muting effects leaves the music alone";

  Play("tap SetBgm\nexpect value sfx 1\nexpect value bgm 1");
  EXPECT_TRUE(GM->AS_BgmGamePlay->mute);

  Play("restart\nstart");
  EXPECT_EQ(GM->NUM_sfx, Sound_Muted);
  EXPECT_EQ(GM->NUM_bgm, Sound_Muted);
  EXPECT_TRUE(GM->AS_BgmGamePlay->mute);

  Play("tap Go_Option\ntap SetSfx\ntap SetBgm\nexpect value sfx 0\nexpect value bgm 0");
  EXPECT_FALSE(GM->AS_BgmGamePlay->mute);
}

// Neither 7 nor -1 is a known switch value, and both must read as sound on.
TEST_F(SoundTest, AnUnknownStoredSwitchPlays) {
  Play("set bgm 7\nset sfx -1\nstart");
  EXPECT_EQ(GM->NUM_bgm, Sound_On);
  EXPECT_EQ(GM->NUM_sfx, Sound_On);
  EXPECT_FALSE(GM->AS_BgmGamePlay->mute);
}

TEST_F(SoundTest, ACrossFadeWithoutFadeTimeSwitchesAtOnceAndOneInAPauseWaits) {
  Play("veteran 11\nstart\nwait 2");
  SoundSource& music = *GM->AS_BgmGamePlay;
  const std::string lobby = music.clip;

  GM->sound->BgmPlay(Bgm_Boss, 0.8f, 0);
  EXPECT_NE(music.clip, lobby);
  EXPECT_FLOAT_EQ(music.volume, 0.8f);
  EXPECT_TRUE(music.IsPlaying());

  const std::string boss = music.clip;
  // The fade out takes one second from 0.8, so after half a second the volume is near 0.4 and the
  // old clip still plays.
  GM->sound->BgmPlay(Bgm_Lobby, 0.6f, 1);
  Play("wait 0.5");
  const float halfway = music.volume;
  EXPECT_NEAR(halfway, 0.4f, 0.05f) << "half of the fade out";
  EXPECT_EQ(music.clip, boss);

  Time::SetScale(0);
  Play("wait 3");
  EXPECT_FLOAT_EQ(music.volume, halfway);
  Time::SetScale(1);

  // Two seconds cover the rest of the fade out, the change of clip and the rise to 0.6.
  Play("wait 2");
  EXPECT_EQ(music.clip, lobby);
  EXPECT_FLOAT_EQ(music.volume, 0.6f);
}

}  // namespace
