/*
 * Shows the popups that refuse something and the warnings about the save and the account. Callers
 * raise the refusals directly, and most of these hold GM->OK_backLock until they are closed.
 * Warnings are polled instead: OnUpdate collects account notices, asks NextWarning for one text at
 * a time and shows it once no warning is up. An account notice that must outlive the session waits
 * in a stored preference, while a save notice stays in the store until the moment it is to be
 * shown.
 */
#include "core/notices.h"

#include <utility>

#include "core/game_mnger.h"
#include "core/level_select.h"
#include "core/popup.h"
#include "core/stage_map.h"
#include "online/cloud_save_mnger.h"
#include "online/social_mnger.h"
#include "platform/services/services.h"
#include "rewards/daily_reward.h"
#include "settings/localizing_mnger.h"
#include "settings/vibration.h"

REGISTER_COMPONENT(Notices);

namespace {

// A restored or new account file, from the frame it is known until its warning shows, so that a
// start killed in between, or the save's own warning ahead of it, does not lose it. It holds the
// notice's number plus one.
const Pref<int> kUntoldAccountNoticePref{"account_notice_untold"};

constexpr float kLockSeconds = 2;
// Lower than DropIn's default of 70, so the lock popups fall a shorter way.
constexpr float kLockDrop = 30;

const char* TextOf(SaveNotice notice) {
  switch (notice) {
    case SaveNotice::RestoredFromCopy:
      return "@save.restored";
    case SaveNotice::StartedAfresh:
      return "@save.afresh";
    case SaveNotice::RestoredFromBackup:
      return "@save.restored_backup";
    case SaveNotice::CannotWrite:
      return "@save.cannot_write";
    case SaveNotice::CopyCannotBeKept:
      return "@save.copy_cannot_be_kept";
  }
  // Reached only by a value that is none of the enumerators. The switch has no default, so that a
  // compiler can warn when a new notice lacks its text.
  return "@save.cannot_write";
}

const char* TextOf(ProfileNotice notice) {
  switch (notice) {
    case ProfileNotice::RestoredFromCopy:
      return "@profile.restored";
    case ProfileNotice::StartedAfresh:
      return "@profile.afresh";
    case ProfileNotice::CannotUse:
      return "@profile.cannot_use";
  }
  return "@profile.cannot_use";
}

}  // namespace

void Notices::Bind(Binder& bind) {
  BIND(OBJ_ConnectErrorMenu, OBJ_LockMessagePopup, lockHeadline_, lockBody_, OBJ_LockStarPopup,
       starMessage_, starCount_, firstStageButton_, obj_ChangeTimeAlertPopup, saveWarning_,
       saveWarningText_);
  OPERATIONS(&Notices::Close_ConnectErrorMenu, &Notices::Go_LockMessagePopup,
             &Notices::Go_LockStarPopupStage1, &Notices::Close_LockMessagePopup,
             &Notices::Go_ChangeTimeAlert, &Notices::Close_ChangeTimeAlert,
             &Notices::Close_SaveWarning);
}

// A caller must give up its action on false, since the popup is then already open.
bool Notices::RequireTrustedTime() {
  if (!GM->dailyReward->OK_ServerTime) {
    Go_ConnectErrorMenu();
  }
  return GM->dailyReward->OK_ServerTime;
}

void Notices::Go_ConnectErrorMenu() {
  GM->AS_cancel->Play();
  GM->OK_ConnectErrorPopup = true;
  DropIn(OBJ_ConnectErrorMenu);
}

// Closing doubles as a retry: if the time is still unknown and a network is there, it is asked for
// again, so a later RequireTrustedTime may pass.
void Notices::Close_ConnectErrorMenu() {
  OBJ_ConnectErrorMenu->Hide();
  GM->OK_ConnectErrorPopup = false;
  if (!GM->dailyReward->OK_ServerTime && Outside().device->IsNetworkReachable()) {
    GM->dailyReward->GetNetworkTime();
  }
}

// The number is set between two translated halves, so levle 7 reads SRT_etc[1], "7", SRT_etc[2].
// Only 4 gets a headline of its own.
void Notices::Go_LockMessagePopup(int levle) {
  const LocalizingMnger& texts = *GM->LocalMng;
  ShowLockMessage(levle == 4 ? texts.STR_upgrade[11] : texts.SRT_etc[0],
                  fmt::format("{}{}{}", texts.SRT_etc[1], levle, texts.SRT_etc[2]));
}

void Notices::LockMessage_GrowthPack() {
  ShowLockMessage(GM->LocalMng->SRT_etc[0], GM->LocalMng->STR_ShopGrowthPack);
}

void Notices::ShowLockMessage(const std::string& headline, const std::string& body) {
  GM->AS_cancel->Play();
  GM->OK_backLock = true;
  lockHeadline_->SetText(headline);
  lockBody_->SetText(body);
  // Books the same method that closes the popup by hand, which is how a close by hand can cancel
  // the booking.
  CallAfter(kLockSeconds, &Notices::Close_LockMessagePopup);
  DropIn(OBJ_LockMessagePopup, kLockDrop);
  GM->vibration->Vibration_Button();
}

// Expects star to be above NUM_stars, because the message names the difference. With 12 stars and
// a gate of 30 it shows 18 missing and "12/30", and as 12 is under 20 the stage 1 button appears
// and no timer runs. With 25 stars the button is hidden and the popup closes itself after 2 s.
void Notices::Go_LockStarPopup(int star) {
  constexpr int kFewStars = 20;
  GM->AS_cancel->Play();
  GM->OK_backLock = true;
  starMessage_->SetText(fmt::format("{}<b><size=120><color=#FF9900>{}</color></size></b>{}",
                                    GM->LocalMng->SRT_etc[5], star - GM->NUM_stars,
                                    GM->LocalMng->SRT_etc[6]));
  starCount_->SetText(fmt::format("{}/{}", GM->NUM_stars, star));
  DropIn(OBJ_LockStarPopup, kLockDrop);
  firstStageButton_->SetActive(GM->NUM_stars < kFewStars);
  if (GM->NUM_stars >= kFewStars) {
    CallAfter(kLockSeconds, &Notices::Close_LockMessagePopup);
  }
}

// Closes first, so that the back lock is free before the stage is selected. The stage map must
// have at least one level button.
void Notices::Go_LockStarPopupStage1() {
  Close_LockMessagePopup();
  GM->stageMap->OBJ_LevelSelectBtn.front()->SelectLevel();
}

void Notices::Close_LockMessagePopup() {
  // Without this, a timer left over from a popup closed by hand would shut the next one early and
  // release its back lock. Both lock popups share the timer and the lock, so both are hidden here.
  CancelCall(&Notices::Close_LockMessagePopup);
  GM->OK_backLock = false;
  OBJ_LockMessagePopup->Hide();
  OBJ_LockStarPopup->Hide();
}

void Notices::Go_ChangeTimeAlert() {
  GM->OK_backLock = true;
  DropIn(obj_ChangeTimeAlertPopup);
}

void Notices::Close_ChangeTimeAlert() {
  GM->OK_backLock = false;
  obj_ChangeTimeAlertPopup->Hide();
}

// A warning waits for the end of a run rather than covering it.
void Notices::OnUpdate() {
  // Taken in every frame, even during a run, and only the showing waits. CannotUse is remembered
  // in memory alone; the others are stored, and a newer one replaces an older one still untold.
  if (const std::optional<ProfileNotice> account = Outside().signIn->TakeNotice()) {
    if (*account == ProfileNotice::CannotUse) {
      accountCannotBeUsed_ = true;
    } else {
      kUntoldAccountNoticePref.Set(static_cast<int>(*account) + 1);
    }
  }
  // Only Gameplay itself holds a warning back, so one may appear during a pause. An open warning
  // makes the next one wait its turn.
  if (GM->GS == GameState::Gameplay || saveWarning_->IsActive()) {
    return;
  }
  if (const std::optional<std::string> text = NextWarning()) {
    ShowWarning(*text);
  }
}

std::optional<std::string> Notices::NextWarning() {
  // A restore ends in a reload, which would take the warning away unread.
  if (GM->cloudSave->IsRestoring()) {
    return std::nullopt;
  }
  // A new game waits until the automatic restore of a backup has had its chance to replace it.
  const std::optional<SaveNotice> saved = Store().PeekNotice();
  // The notice is only peeked at until it can be shown. One that is held back stays in the store
  // for a later frame, and the account notices below still get their chance.
  if (saved && !(*saved == SaveNotice::StartedAfresh && GM->social->IsSigningIn())) {
    Store().TakeNotice();
    return TextOf(*saved);
  }
  if (std::exchange(accountCannotBeUsed_, false)) {
    return TextOf(ProfileNotice::CannotUse);
  }
  if (kUntoldAccountNoticePref.Exists()) {
    const int untold = kUntoldAccountNoticePref.Get();
    // Deleted before the number is judged, so that a stored number that fits no notice is dropped
    // once instead of being read again in every frame.
    kUntoldAccountNoticePref.Delete();
    if (untold == static_cast<int>(ProfileNotice::RestoredFromCopy) + 1 ||
        untold == static_cast<int>(ProfileNotice::StartedAfresh) + 1) {
      return TextOf(static_cast<ProfileNotice>(untold - 1));
    }
  }
  return std::nullopt;
}

void Notices::ShowWarning(const std::string& keyedText) {
  saveWarningText_->SetKeyedText(keyedText);
  DropIn(saveWarning_);
}

// Hiding is all it takes to let the next warning through, as OnUpdate looks at whether this object
// is active.
void Notices::Close_SaveWarning() {
  saveWarning_->Hide();
}
