/*
 * Runs the option panel and the language, account and video menus, with GM->GS recording which
 * screen is open so that closing one leads back to the right place. The panel serves both the
 * lobby and the pause, and ShowPanel adapts it to either. A language choice is stored, loaded and
 * then pushed to the parts of the game that hold texts of their own. The account and video menus
 * also set bits in a stored hint value, from which ShowHints derives the badges.
 */
#include "settings/options.h"

#include "core/game_mnger.h"
#include "core/lobby.h"
#include "core/pause_menu.h"
#include "core/popup.h"
#include "modes/challenge_mode.h"
#include "modes/weekly_boss.h"
#include "online/cloud_save_mnger.h"
#include "platform/services/services.h"
#include "rewards/daily_reward.h"
#include "rewards/quest_manager.h"
#include "rewards/random_box.h"
#include "settings/controls.h"
#include "settings/localizing_mnger.h"
#include "settings/settings_prefs.h"
#include "settings/sound.h"
#include "settings/support.h"

REGISTER_COMPONENT(Options);

void Options::Bind(Binder& bind) {
  BIND(OBJ_OptionMenu, optionTitle_, versionLabel_, lobbyOnly_, obj_KoreaTerms, OBJ_LanguageMenu,
       languageButton_, OBJ_AccountMenu, OBJ_YoutubeMenu);
  OPERATIONS(&Options::Go_Option, &Options::Close_Option, &Options::Close_OptionBackground,
             &Options::Go_Language, &Options::Close_Language, &Options::Set_Language,
             &Options::Go_AccountMenu, &Options::Close_AccountMenu, &Options::Go_YoutubeMenu,
             &Options::Close_YoutubeMenu);
}

void Options::OnStart() {
  versionLabel_->SetText(Support::VersionText());
}

void Options::ShowPanel(Purpose purpose) {
  for (Object* part : lobbyOnly_) {
    part->SetActive(purpose == Purpose::Options);
  }
  optionTitle_->SetKeyedText(purpose == Purpose::Options ? "@TXT_option[0]" : "@TXT_gameMenu[6]");
  // Depends on the device's locale, not on the language chosen in the game: a Korean phone set to
  // English texts still shows this part.
  obj_KoreaTerms->SetActive(LanguageFromLocale(Outside().device->Locale()) == Language::Korean);
  DropIn(OBJ_OptionMenu);
}

void Options::HidePanel() {
  OBJ_OptionMenu->Hide();
  GM->controls->StoreSensitivity();
}

void Options::Go_Option() {
  GM->AS_click->Play();
  GM->GS = GameState::OptionMenu;
  ShowPanel(Purpose::Options);
}

void Options::Close_Option() {
  GM->GS = GameState::Lobby;
  HidePanel();
}

// The same background lies behind the panel in both uses, so the game state tells who opened it.
// Anything but OptionMenu is taken as the pause.
void Options::Close_OptionBackground() {
  if (GM->GS == GameState::OptionMenu) {
    Close_Option();
  } else {
    GM->pauseMenu->Close_PauseMenu();
  }
}

void Options::Go_Language() {
  GM->OK_LanguageMenu = true;
  // A button's position is its language's number. The current language's button is disabled; a
  // stored number that names no language matches none, and all buttons stay usable.
  for (int language = 0; language < std::ssize(languageButton_); ++language) {
    languageButton_[language]->SetInteractable(language != GM->NUM_Language);
  }
  DropIn(OBJ_LanguageMenu);
}

void Options::Close_Language() {
  GM->OK_LanguageMenu = false;
  OBJ_LanguageMenu->Hide();
  for (Button* button : languageButton_) {
    button->SetInteractable(true);
  }
}

// The preference comes first, because LoadLanguage reads the number back from it. The calls after
// it need the new texts already loaded, as the reset-time text copied to dailyReward shows.
void Options::Set_Language(int NUM_lang) {
  kLanguagePref.Set(NUM_lang);
  GM->LocalMng->LoadLanguage();
  GM->challengeMode->StartChallenge();
  GM->randomBox->Start_RandomBox();
  GM->questManager->Set_QuestText();
  GM->dailyReward->SRT_reset = GM->LocalMng->STR_ResetTime[0];
  GM->weeklyBoss->Check_WeeklyBossMenu();
  Close_Language();
}

void Options::Go_AccountMenu() {
  GM->GS = GameState::AccountMenu;
  DropIn(OBJ_AccountMenu);
  GM->cloudSave->Delaytimer();
  NoteSeen(OptionHint_AccountSeen);
}

void Options::Close_AccountMenu() {
  GM->GS = GameState::OptionMenu;
  OBJ_AccountMenu->Hide();
  GM->cloudSave->DelaytimerStop();
}

void Options::Go_YoutubeMenu() {
  GM->GS = GameState::YoutubeMenu;
  ShowLobbyBehind(false);
}

void Options::Close_YoutubeMenu() {
  GM->GS = GameState::OptionMenu;
  ShowLobbyBehind(true);
  NoteSeen(OptionHint_VideoSeen);
}

// The video menu takes the place of the lobby and the option panel, so the two sides switch in
// opposition: showing one hides the other.
void Options::ShowLobbyBehind(bool shown) {
  OBJ_YoutubeMenu->SetActive(!shown);
  GM->OBJ_IconBtn[IconBtn_Back]->SetActive(!shown);
  OBJ_OptionMenu->SetActive(shown);
  GM->lobby->SetShown(shown);
  GM->OBJ_IconBarMenu->SetActive(shown);
  GM->OBJ_IconGroup->SetActive(shown);
}

// Adds one bit and keeps the other: 1 for the account menu, then 2 for the video menu, gives 3.
void Options::NoteSeen(OptionHint hint) {
  kOptionHintPref.Set(kOptionHintPref.Get() | hint);
  ShowHints();
}

void Options::ShowHints() {
  const int stored = kOptionHintPref.Get();
  // Any stored value outside 0 to 2 counts as all seen, so no badge shows for it. A stored 1
  // leaves the option and video badges lit and the account badge off.
  const int seen = stored >= 0 && stored < OptionHint_AllSeen ? stored : OptionHint_AllSeen;
  GM->OBJ_Alarm[Alarm_Option]->SetActive(seen != OptionHint_AllSeen);
  GM->OBJ_Alarm[Alarm_Account]->SetActive((seen & OptionHint_AccountSeen) == 0);
  GM->OBJ_Alarm[Alarm_Youtube]->SetActive((seen & OptionHint_VideoSeen) == 0);
}
