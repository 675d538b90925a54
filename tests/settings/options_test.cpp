/*
 * Drives the options panel through scripted taps, from the lobby and from the pause of a run, and
 * checks both the live game state and the stored preferences. Several tests restart the game
 * between a choice and its check, so that the value has to come back from the save. Settings that
 * a start reads, such as the locale or the edition, are scripted before it.
 */
#include "settings/options.h"

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "settings/settings_prefs.h"

namespace {

class OptionsTest : public GameTest {
 protected:
  bool Shown(Alarm alarm) const { return GM->OBJ_Alarm[alarm]->IsActive(); }
};

TEST_F(OptionsTest, TheHintBadgesGoOnceBothSubMenusHaveBeenSeenInEitherOrder) {
  for (const bool accountFirst : {true, false}) {
    // The second round expects 2 after its first menu, so this line must also clear the 3 that the
    // first round left.
    Play("restart\nset Tutorial 0\nveteran 11\nstart\ntap Go_Option");
    const char* first = accountFirst ? "Go_AccountMenu" : "Go_YoutubeMenu";
    const char* second = accountFirst ? "Go_YoutubeMenu" : "Go_AccountMenu";
    Play(std::string("tap ") + first + "\nback\nexpect state OptionMenu");
    // Each submenu adds its own part, 1 for the account and 2 for the other, so the sum is 3 in
    // either order and one visit alone keeps the badge.
    EXPECT_EQ(kOptionHintPref.Get(), accountFirst ? 1 : 2);
    EXPECT_TRUE(Shown(Alarm_Option));
    Play(std::string("tap ") + second + "\nback\nexpect state OptionMenu");
    EXPECT_EQ(kOptionHintPref.Get(), 3);
    EXPECT_FALSE(Shown(Alarm_Option) || Shown(Alarm_Account) || Shown(Alarm_Youtube));
  }
}

TEST_F(OptionsTest, TheSensitivityIsStoredWhenThePanelCloses) {
  Play("veteran 11\nstart\nexpect value ControlSensitivity 1.3\ntap Go_Option");
  GM->Slider_ControlSensitivity->SetValue(2);
  // Moving the slider leaves the stored 1.3 alone; only closing the panel writes the 2.
  EXPECT_FLOAT_EQ(kSensitivityPref.Get(), 1.3f);
  Play("tap Close_Option\nexpect state Lobby\nexpect value ControlSensitivity 2.0");
}

TEST_F(OptionsTest, AChosenLanguageRedrawsTheScreenAndIsKept) {
  Play("veteran 11\nstart\ntap Go_Option\ntap Go_Language\nexpect no-button Set_Language 0");
  Play("tap Set_Language 2\nexpect text \"Sprache\"\nexpect value Language 2");
  EXPECT_EQ(GM->NUM_Language, 2);
  EXPECT_FALSE(GM->OK_LanguageMenu);
  // Choosing closed the language menu, so it is opened again. The language in use has no tappable
  // button, and that gap has moved from 0 to 2.
  Play("tap Go_Language\nexpect button Set_Language 0\nexpect no-button Set_Language 2");
  Play("back\nrestart\nstart\ntap Go_Option\nexpect text \"Sprache\"");
}

// A stored number that names no language reads in English and disables no language button, and
// the number itself stays as it was stored.
TEST_F(OptionsTest, AStoredNumberOfNoLanguageReadsInEnglishAndKeepsItsNumber) {
  // The device is German here, so English on the screen shows that an unknown number does not fall
  // back to the locale.
  Play("locale de_DE\nset Language 12\nveteran 11\nstart\ntap Go_Option\ntap Go_Language");
  EXPECT_EQ(GM->NUM_Language, 12);
  Play("expect text \"Language\"\nexpect value Language 12");
  // 12 matches none of the ten buttons, so each of them stays tappable.
  for (int language = 0; language <= 9; ++language) {
    Play("expect button Set_Language " + std::to_string(language));
  }
}

TEST_F(OptionsTest, TheTermsLinkFollowsTheDeviceNotTheChosenLanguage) {
  // Locale and stored number are set separately in both halves: the link shows for ko_KR with
  // language 0 and is gone for en_US with language 1.
  Play("locale ko_KR\nset Language 0\nveteran 11\nstart\ntap Go_Option\ntap Go_KoreanTerms");
  ASSERT_EQ(game.world.openedLinks.size(), 1U);
  EXPECT_EQ(game.world.openedLinks[0], "https://example.com/orvalis/terms");
  Play(
      "restart\nlocale en_US\nset Language 1\nstart\ntap Go_Option\nexpect no-button "
      "Go_KoreanTerms");
}

TEST_F(OptionsTest, ThePauseShowsNoWayOutOfTheRun) {
  // The waits let the map open and the run begin, since back brings up the pause only once the run
  // is under way.
  Play("veteran 11\nstart\ntap Go_Map\nwait 0.5\ntap SelectLevel 1\ntap GameStart\nwait 4\nback");
  Play("expect state Pause\nexpect no-button Go_AccountMenu\nexpect no-button Go_YoutubeMenu");
  Play("expect no-button Close_Option\nexpect button SetControlR");
}

TEST_F(OptionsTest, TheControlsAndTheQualityAreKept) {
  Play("veteran 11\nstart\ntap Go_Option\ntap SetControlR\ntap SetControlFingerMove");
  Play("tap Unfold\ntap Choose 0\nexpect value QualityLevel 0");
  Play("restart\nstart\nexpect value control 1\nexpect value control_fingerMove 1");
  EXPECT_EQ(GM->NUM_control, ControlSide_Right);
  EXPECT_EQ(GM->NUM_controlFinger, MoveMode_FingerMove);
  // Going back to the other side and mode after a restart checks both values of each setting, so a
  // default that happens to match cannot pass for a kept choice.
  Play("tap Go_Option\ntap SetControlL\ntap SetControlFreeMove\nexpect value control 0");
  Play("expect value control_fingerMove 0\nrestart\nstart");
  EXPECT_EQ(GM->NUM_control, ControlSide_Left);
  EXPECT_EQ(GM->NUM_controlFinger, MoveMode_FreeMove);
}

// The dimmed background closes the options in the lobby and the pause in a run.
TEST_F(OptionsTest, ATapBesideThePanelClosesIt) {
  Play("veteran 11\nstart\ntap Go_Option\ntap Close_OptionBackground\nexpect state Lobby");
  Play("tap Go_Map\nwait 0.5\ntap SelectLevel 1\ntap GameStart\nwait 4\nback\nexpect state Pause");
  // Play does not have to resume at once, so the script waits for it, while the lobby above is
  // expected immediately.
  Play("tap Close_OptionBackground\nuntil Gameplay 5\nexpect no-button Close_OptionBackground");
}

TEST_F(OptionsTest, ThePcEditionStartsWithMouseSettingsAndWithoutVibration) {
  // The edition is set before the start, which then stores 1.0 where the sensitivity test finds
  // 1.3.
  Play("setting application.pc_edition true\nveteran 11\nstart");
  Play(
      "expect value GooglePlayGamesPC 1\nexpect value ControlSensitivity 1.0\nexpect value Vibrate "
      "0");
  EXPECT_EQ(GM->NUM_vibrate, Vibrate_Off);
  Play("tap Go_Option\nexpect no-button SetVibrate\ntap Go_MailSend");
  ASSERT_EQ(game.world.openedLinks.size(), 1U);
  // The encoded subject reads [Orvalis PC]. Only the beginning of the link is compared, so
  // whatever follows the subject is left open.
  EXPECT_TRUE(game.world.openedLinks[0].starts_with(
      "https://mail.example.com/"
      "compose?view=cm&fs=1&to=support@example.com&su=%5BOrvalis%20PC%5D"));
}

}  // namespace
