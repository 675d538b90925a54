/*
 * Runs the backup and the restore as chains of asynchronous calls to the saved games service, and
 * shows the cooldown after a backup. A backup opens the saved game, builds the document and
 * commits it; a restore opens, reads, applies the document and reloads the main scene. Each chain
 * takes a number from request_ and shares one timeout, and an answer whose number is no longer
 * current is ignored. The back key lock and the loading menu must be released on every way out,
 * which EndSaving does for a backup and Close_LoginPopup for a restore.
 */
#include "online/cloud_save_mnger.h"

#include <cmath>

#include "core/game_mnger.h"
#include "core/launch.h"
#include "core/notices.h"
#include "core/popup.h"
#include "online/cloud_document.h"
#include "online/online_prefs.h"
#include "online/service_wait.h"
#include "online/social_mnger.h"
#include "platform/services/services.h"
#include "settings/localizing_mnger.h"
#include "settings/sound.h"

REGISTER_COMPONENT(CloudSaveMnger);

namespace {

DateTime DeviceNow() {
  return Outside().clock->Now();
}

}  // namespace

// 599 gives "00:09:59", and 90061 gives "1.01:01:01".
std::string CooldownText(std::int64_t seconds) {
  const std::int64_t days = seconds / DateTime::kSecondsPerDay;
  const std::int64_t rest = seconds % DateTime::kSecondsPerDay;
  const std::string time = fmt::format("{:02}:{:02}:{:02}", rest / 3600, rest / 60 % 60, rest % 60);
  return days > 0 ? fmt::format("{}.{}", days, time) : time;
}

void CloudSaveMnger::Bind(Binder& bind) {
  BIND(BTN_CloudSave, saveCaption_, accountLogin_, accountPlayer_, accountName_, vipNote_,
       OBJ_SaveCompleteMenu, OBJ_LoginMenu, OBJ_DataLoadMenu);
  OPERATIONS(&CloudSaveMnger::DataSave, &CloudSaveMnger::DataLoad, &CloudSaveMnger::Go_LoginMenu,
             &CloudSaveMnger::Close_LoginMenu, &CloudSaveMnger::Go_DataLoadMenu,
             &CloudSaveMnger::Close_DataLoadMenu, &CloudSaveMnger::Close_LoginPopup,
             &CloudSaveMnger::Close_CloudCompleteMenu);
}

void CloudSaveMnger::DataSave() {
  SaveToCloud();
}

void CloudSaveMnger::DataLoad() {
  LoadFromCloud();
}

void CloudSaveMnger::SaveToCloud() {
  if (!Outside().device->IsNetworkReachable()) {
    GM->notices->Go_ConnectErrorMenu();
    return;
  }
  if (!SocialMnger::OK_Login) {
    // Returns before the lock and the loading menu are set, so there is nothing to undo.
    return;
  }
  GM->OK_backLock = true;
  GM->OBJ_LoadingMenu->Show();
  OpenSavedGame(kSavedGameName, true);
}

void CloudSaveMnger::LoadFromCloud() {
  GM->OBJ_LoadingMenu->Show();
  OpenSavedGame(kSavedGameName, false);
}

// The new number makes answers to an earlier request stale, and the restarted routine times this
// one. The wait covers the whole chain, not each call.
int CloudSaveMnger::AwaitAnswers(bool bSave) {
  ++request_;
  RestartRoutine(&CloudSaveMnger::GiveUpWaiting, request_, bSave);
  return request_;
}

void CloudSaveMnger::Settle() {
  // Changing the number as well as stopping the timer means that a second answer to the finished
  // request is dropped.
  ++request_;
  StopRoutine(&CloudSaveMnger::GiveUpWaiting);
}

Routine CloudSaveMnger::GiveUpWaiting(int request, bool bSave) {
  co_await WaitForRealSeconds(kServiceAnswerSeconds);
  if (request != request_) {
    co_return;
  }
  // Comes before the menus are released, so that an answer arriving after the timeout cannot
  // continue a chain the player was told has failed.
  ++request_;
  if (bSave) {
    EndSaving();
    GM->notices->Go_ConnectErrorMenu();
  } else {
    Close_LoginPopup();
  }
}

void CloudSaveMnger::OpenSavedGame(const std::string& filename, bool bSave) {
  const int request = AwaitAnswers(bSave);
  Ref<CloudSaveMnger> self(this);
  Outside().savedGames->Open(filename, [self, bSave, request](bool succeeded) {
    // The component may be gone when the answer comes, so the reference is tested before request_
    // is read through it.
    if (!self || request != self->request_) {
      return;
    }
    if (bSave) {
      self->OnSavedGameOpenedToSave(succeeded);
    } else {
      self->OnSavedGameOpenedToRead(succeeded);
    }
  });
}

void CloudSaveMnger::OnSavedGameOpenedToSave(bool succeeded) {
  if (!succeeded) {
    Settle();
    EndSaving();
    GM->notices->Go_ConnectErrorMenu();
    return;
  }
  // Fills MySaveData, which the next line sends; the order matters.
  UserDataSave();
  SaveGame(MySaveData, DeviceNow().SecondOfDay());
}

void CloudSaveMnger::UserDataSave() {
  MySaveData = BuildCloudDocument(Store(), DeviceNow());
}

void CloudSaveMnger::SaveGame(const std::string& savedData, std::int64_t totalPlaytime) {
  const SavedGame game{
      .data = savedData,
      .description = "Saved game at " + DeviceNow().Format(kCloudTimeForm),
      .playedSeconds = totalPlaytime,
  };
  Ref<CloudSaveMnger> self(this);
  // Carries on under the number taken when the game was opened, so the timeout already running
  // covers the commit too.
  Outside().savedGames->Commit(kSavedGameName, game, [self, request = request_](bool succeeded) {
    if (self && request == self->request_) {
      self->OnSavedGameWritten(succeeded);
    }
  });
}

// A backup is done when the service has it, not before.
void CloudSaveMnger::OnSavedGameWritten(bool succeeded) {
  Settle();
  // Releases the lock before the success path takes it again for the completion panel. In the
  // other order the panel would be open with the back key free.
  EndSaving();
  if (!succeeded) {
    GM->notices->Go_ConnectErrorMenu();
    return;
  }
  GM->OK_backLock = true;
  DropIn(OBJ_SaveCompleteMenu);
  // The cooldown routine measures from startTime, so the time has to be set before it starts.
  saveCurrentTime();
  RestartRoutine(&CloudSaveMnger::DailyTimer_Cloud);
}

void CloudSaveMnger::EndSaving() {
  GM->OK_backLock = false;
  GM->OBJ_LoadingMenu->Hide();
}

void CloudSaveMnger::OnSavedGameOpenedToRead(bool succeeded) {
  if (!succeeded) {
    Settle();
    Close_LoginPopup();
    return;
  }
  Ref<CloudSaveMnger> self(this);
  Outside().savedGames->Read(kSavedGameName,
                             [self, request = request_](const std::optional<SavedGame>& data) {
                               if (self && request == self->request_) {
                                 self->OnSavedGameDataRead(data);
                               }
                             });
}

void CloudSaveMnger::OnSavedGameDataRead(const std::optional<SavedGame>& data) {
  Settle();
  Close_LoginPopup();
  // A missing, empty or unreadable backup ends here with the save unchanged and no reload.
  if (!data || data->data.empty() || !RestoreCloudDocument(data->data, Store())) {
    return;
  }
  // The lobby runs on until the reload, and must not write over what was restored.
  Store().DropWrites(true);
  CallAfter(0.5f, &CloudSaveMnger::Go_MainScene);
}

void CloudSaveMnger::Go_MainScene() {
  Application::LoadScene(kMainScene);
}

void CloudSaveMnger::saveCurrentTime() {
  startTime = DeviceNow();
  kCloudDelayTimePref.Set(startTime.Format(kCloudTimeForm));
}

std::int64_t CloudSaveMnger::SecondsSinceSave() {
  return DeviceNow() - startTime;
}

void CloudSaveMnger::ShowAccount() {
  accountLogin_->SetActive(!SocialMnger::OK_Login);
  accountPlayer_->SetActive(SocialMnger::OK_Login);
  accountName_->SetText(Outside().signIn->DisplayName());
  vipNote_->SetActive(GM->GameVer == GameVersion::VIP);
}

// Rebuilds the display from the stored time whenever it is called. With no stored time the button
// is left as it is; a time that does not parse makes it ready, so a damaged value cannot block
// saving.
void CloudSaveMnger::Delaytimer() {
  ShowAccount();
  if (!kCloudDelayTimePref.Exists()) {
    return;
  }
  const std::optional<DateTime> saved = DateTime::Parse(kCloudDelayTimePref.Get(), kCloudTimeForm);
  if (!saved) {
    ShowSaveButtonReady();
    return;
  }
  startTime = *saved;
  if (SecondsSinceSave() <= TargetTime) {
    RestartRoutine(&CloudSaveMnger::DailyTimer_Cloud);
  } else {
    ShowSaveButtonReady();
  }
}

void CloudSaveMnger::DelaytimerStop() {
  StopRoutine(&CloudSaveMnger::DailyTimer_Cloud);
}

void CloudSaveMnger::ShowSaveButtonReady() {
  BTN_CloudSave->SetInteractable(true);
  saveCaption_->SetText(GM->LocalMng->STR_option[1]);
}

Routine CloudSaveMnger::DailyTimer_Cloud() {
  std::int64_t elapsed = SecondsSinceSave();
  BTN_CloudSave->SetInteractable(false);
  co_await WaitForRealSeconds(0.2f);
  // With a TargetTime of 600 the loop runs while the last measured elapsed time is below 599. At
  // 245 seconds it shows 355 left, "00:05:55". Time is measured anew from the device's clock on
  // each pass instead of counting ticks, so delays between passes do not add up.
  while (elapsed < TargetTime - 1) {
    elapsed = SecondsSinceSave();
    saveCaption_->SetText(CooldownText(std::max<std::int64_t>(TargetTime - elapsed, 0)));
    co_await WaitForRealSeconds(1);
    co_await NextFrame();
  }
  ShowSaveButtonReady();
}

// The panels over the account menu hold the back key, which would close the menu beneath them.
void CloudSaveMnger::Go_LoginMenu() {
  GM->OK_backLock = true;
  DropIn(OBJ_LoginMenu);
}

void CloudSaveMnger::Close_LoginMenu() {
  GM->OK_backLock = false;
  OBJ_LoginMenu->Hide();
}

void CloudSaveMnger::Go_DataLoadMenu() {
  // A restore needs an account, so a player who is not signed in is shown the login panel instead.
  if (!SocialMnger::OK_Login) {
    Go_LoginMenu();
    return;
  }
  GM->OK_backLock = true;
  DropIn(OBJ_DataLoadMenu);
}

void CloudSaveMnger::Close_DataLoadMenu() {
  GM->OK_backLock = false;
  OBJ_DataLoadMenu->Hide();
}

void CloudSaveMnger::Close_LoginPopup() {
  GM->sound->BgmPlay(Bgm_Lobby, 0.6f, 0.5f);
  GM->OK_backLock = false;
  OBJ_LoginMenu->Hide();
  GM->OBJ_LoadingMenu->Hide();
  OBJ_DataLoadMenu->Hide();
}

void CloudSaveMnger::Close_CloudCompleteMenu() {
  GM->OK_backLock = false;
  OBJ_SaveCompleteMenu->Hide();
}
