/*
 * Runs a seven-step attendance reward from two stored numbers: the steps claimed so far and the
 * day that attendance has reached. A step can be claimed only when it is the next one and equals
 * that day. Claiming raises the first number, and the daily advance then raises the second, which
 * opens the following step. The lobby icon, its badge and the step buttons are all drawn from
 * these two numbers, together with whether the final fighter is already owned.
 */
#include "rewards/week_attend.h"

#include "core/game_mnger.h"
#include "core/popup.h"
#include "core/reward_panel.h"
#include "hangar/hangar_prefs.h"
#include "hangar/roster.h"
#include "hangar/supply_gacha.h"
#include "rewards/rewards_prefs.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(WeekAttend);

namespace {

// Counts from 1, as the unlock flags do. The roster's cards count from 0, hence the kPrizeCraft -
// 1 passed to ReloadCard.
constexpr int kPrizeCraft = 4;

}  // namespace

void WeekAttend::Bind(Binder& bind) {
  BIND(OBJ_WeekAttendMenu, OBJ_WeekAttendIcon, weekBadge_, TXT_weekAttendCount, BTN_rewardBtn,
       OBJ_rewardCheck, Eff_rewardGet);
  OPERATIONS(&WeekAttend::Get_Reward, &WeekAttend::Go_WeekAttend, &WeekAttend::Close_WeekAttend);
}

void WeekAttend::OnStart() {
  Eff_rewardGet->Hide();
  for (const Ref<Button>& button : BTN_rewardBtn) {
    button->SetInteractable(false);
  }
}

void WeekAttend::Check_WeekAttend() {
  if (kWeekAttendPref.Get() > kSteps || kPlayerUnlockPref[kPrizeCraft].Get() != 0) {
    OBJ_WeekAttendIcon->Hide();
    weekBadge_->Hide();
    return;
  }
  // The first day is stored as 1, so with nothing claimed the badge test is 0 + 1 == 1 and the
  // badge shows.
  if (!kAttendContinuousPref.Exists()) {
    kAttendContinuousPref.Set(1);
  }
  OBJ_WeekAttendIcon->Show();
  weekBadge_->SetActive(kWeekAttendPref.Count() + 1 == kAttendContinuousPref.Get());
}

void WeekAttend::AdvanceDay() {
  const int claimed = kWeekAttendPref.Get();
  // With 2 claimed on day 2, the day becomes 3. With day 3 still unclaimed it stays at 3, so an
  // unclaimed step waits and days don't pile up.
  if (claimed < kSteps && claimed >= kAttendContinuousPref.Get(1)) {
    kAttendContinuousPref.Set(claimed + 1);
  }
  Check_WeekAttend();
}

void WeekAttend::DrawSteps() {
  const int claimed = kWeekAttendPref.Get();
  const int continuous = kAttendContinuousPref.Get(1);
  for (int step = 0; step < kSteps; ++step) {
    OBJ_rewardCheck[step]->SetActive(step < claimed);
    // With 2 claimed, only the button at index 2 can be live, and only on day 3.
    BTN_rewardBtn[step]->SetInteractable(step == claimed && claimed + 1 == continuous);
  }
  const LocalizingMnger& texts = *GM->LocalMng;
  TXT_weekAttendCount->SetText(fmt::format("{}: <color=#ffd24a>{}</color> {}", texts.SRT_etc[8],
                                           continuous, texts.SRT_etc[9]));
}

void WeekAttend::Go_WeekAttend() {
  GM->AS_click->Play();
  GM->GS = GameState::WeekAttend;
  DrawSteps();
  DropIn(OBJ_WeekAttendMenu);
}

void WeekAttend::Close_WeekAttend() {
  OBJ_WeekAttendMenu->Hide();
  GM->GS = GameState::Lobby;
}

void WeekAttend::Get_Reward(int Num_day) {
  // The claimed count rises at the end of a claim, so the same day fails this test when pressed
  // again, and the next day fails it until AdvanceDay has run.
  if (Num_day < 1 || Num_day > kSteps || Num_day != kWeekAttendPref.Count() + 1 ||
      Num_day != kAttendContinuousPref.Get(1)) {
    return;
  }
  switch (Num_day) {
    case 1:
      GM->rewardPanel->Get_CoinPopup(10000);
      break;
    case 2:
      GM->supplyGacha->Go_SupplyShuffleDrone5_Free();
      // The free draw takes over the screen, so this menu closes behind it.
      Close_WeekAttend();
      break;
    case 3:
      GM->rewardPanel->Get_CoinPopup(15000);
      break;
    case 4:
      GM->supplyGacha->Go_SupplyShuffle5_Free();
      Close_WeekAttend();
      break;
    case 5:
      GM->rewardPanel->Get_GemPopup(20);
      break;
    case 6:
      UnlockCraft(false, Num_day);
      break;
    default:
      UnlockCraft(true, Num_day);
      break;
  }
  BTN_rewardBtn[Num_day - 1]->SetInteractable(false);
  OBJ_rewardCheck[Num_day - 1]->Show();
  kWeekAttendPref.Set(Num_day);
  weekBadge_->Hide();
}

void WeekAttend::UnlockCraft(bool fighter, int step) {
  const Pref<int> unlock = fighter ? kPlayerUnlockPref[kPrizeCraft] : kDroneUnlockPref[kPrizeCraft];
  // A craft already owned gives nothing more here, but Get_Reward still marks the step as claimed.
  if (unlock.Get() != 0) {
    return;
  }
  GM->AS_Unlock->Play();
  unlock.Set(1);
  GM->roster->ReloadCard(!fighter, kPrizeCraft - 1);
  if (fighter) {
    OBJ_WeekAttendIcon->Hide();
  }
  Eff_rewardGet->SetParent(BTN_rewardBtn[step - 1]->object, Vec3(0));
  Eff_rewardGet->Show();
}
