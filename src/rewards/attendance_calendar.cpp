/*
 * Shows the calendar, opens the one day that may be claimed and pays it. Check_AttendReward draws
 * the days from the stored count and Num_Day, and RewardClaim pays, then marks the attendance
 * mission, whose counter blocks another claim. A claim also sets OK_PremiumOpen, which makes
 * closing the calendar lead to the premium shop while premium is off.
 */
#include "core/game_mnger.h"
#include "core/notices.h"
#include "core/popup.h"
#include "core/reward_panel.h"
#include "core/wallet.h"
#include "hangar/hangar_prefs.h"
#include "hangar/roster.h"
#include "hangar/supply_gacha.h"
#include "online/leaderboard_manager.h"
#include "online/social_mnger.h"
#include "rewards/daily_mission.h"
#include "rewards/daily_reward.h"
#include "rewards/rewards_prefs.h"
#include "rewards/week_attend.h"
#include "settings/localizing_mnger.h"
#include "shop/admob_ad_manager.h"
#include "shop/premium.h"
#include "shop/shop_prefs.h"

// The seven-day attendance calendar of DailyReward: one day claimed per network day, in order,
// the seventh unlocking fighter 4 and drone 4 the first time.

namespace {

constexpr int kAttendanceRankingPoints = 100;

struct CalendarDay {
  int coins;
  int gems;
};

}  // namespace

void DailyReward::Go_DailyReward() {
  if (!GM->notices->RequireTrustedTime()) {
    return;
  }
  GM->AS_click->Play();
  // Cleared on opening, so that only a claim made during this visit leads to the shop.
  OK_PremiumOpen = false;
  GM->OK_DailyRewardMenu = true;
  // The icon stays while fighter 4 is locked, and also when the total attendance equals exactly
  // one full calendar.
  OBJ_7AttendRewardIcon->SetActive(kPlayerUnlockPref[4].Get() == 0 ||
                                   kAttendNumAllPref.Get() == kCalendarDays);
  Check_AttendReward();
  // The daily missions may have borrowed the countdown.
  TXT_RestTimer->object->SetParent(calendarTimerPlace_, Vec3(0));
  DropIn(OBJ_DailyRewardMenu);
}

void DailyReward::Close_DailyReward() {
  OBJ_DailyRewardMenu->Hide();
  GM->OK_DailyRewardMenu = false;
  if (OK_PremiumOpen && kPremiumOnPref.Get() == 0) {
    GM->premium->Go_ShopPremium();
  }
}

// Hides the marks alone; the stored count is not touched here.
void DailyReward::Reset_AttendReward() {
  for (const Ref<Object>& check : dayCheck_) {
    check->Hide();
  }
}

void DailyReward::Check_AttendReward() {
  const std::string& dayText = GM->LocalMng->Text("common.day");
  for (int day = 0; day < kCalendarDays; ++day) {
    // The pattern comes from the language texts, so fmt can't check it at compile time. Days count
    // from 0 in code and from 1 on screen.
    dayLabel_[day]->SetText(fmt::format(fmt::runtime(dayText), day + 1));
    // Claims open only when the day is reached and nothing was claimed today.
    OBJ_DaySelect[day]->SetInteractable(false);
    dayCheck_[day]->SetActive(day < kAttendNumPref.Get());
  }
  Eff_rewardSelect->Hide();
  // The stored value is asked too, because the counter in memory is filled from it only when
  // DailyMission runs its check.
  const bool claimedToday = GM->NUM_MissionAttend > 0 || kMissionAttendPref.Get() != 0;
  // Num_Day 7 means that all seven days are taken, and no button opens.
  if (Num_Day > kCalendarDays - 1 || claimedToday) {
    calendarBadge_->Hide();
    return;
  }
  OBJ_DaySelect[Num_Day]->SetInteractable(true);
  dayCheck_[Num_Day]->Hide();
  calendarBadge_->Show();
  // The seventh day gets a larger glow.
  Eff_rewardSelect->localScale = Vec3(Num_Day == kCalendarDays - 1 ? 1.5f : 1.0f);
  Eff_rewardSelect->SetParent(OBJ_DaySelect[Num_Day]->object, Vec3(0));
  Eff_rewardSelect->Show();
}

void DailyReward::RewardClaim() {
  // The range check protects the arrays below, and the counter stops a second claim on the same
  // day.
  if (GM->NUM_MissionAttend > 0 || Num_Day < 0 || Num_Day >= kCalendarDays) {
    return;
  }
  PayCalendarDay(Num_Day);
  Eff_rewardSelect->Hide();
  OBJ_DaySelect[Num_Day]->SetInteractable(false);
  dayCheck_[Num_Day]->Show();
  // Sets NUM_MissionAttend to 1, which the guard above reads. Num_Day itself does not change here.
  GM->DM->CompleteAttendance();
  // Stored as a count: claiming index 2 stores 3, and the first three days then show their marks.
  kAttendNumPref.Set(Num_Day + 1);
  calendarBadge_->Hide();
  GM->adMnger->HideBanner();
  GM->leaderboard->Set_WorldRankingScore(kAttendanceRankingPoints);
  OK_PremiumOpen = true;
}

// Expects a day from 0 to 6, as RewardClaim has checked. Indexes 2 and 5 give a free fighter or
// drone supply, so their table entries are empty, and the last day pays its own amounts in
// PaySeventhDay.
void DailyReward::PayCalendarDay(int day) {
  static constexpr std::array<CalendarDay, kCalendarDays> kDays{
      {{4000, 0}, {0, 10}, {0, 0}, {4000, 0}, {0, 10}, {0, 0}, {10000, 40}}};
  if (day == 2) {
    GM->supplyGacha->Go_SupplyShuffle1_Free();
  } else if (day == 5) {
    GM->supplyGacha->Go_SupplyShuffleDrone1_Free();
  } else if (day == kCalendarDays - 1) {
    PaySeventhDay();
  } else if (kDays[day].coins > 0) {
    // A day pays one currency: coins if its entry has them, otherwise gems.
    GM->rewardPanel->Get_CoinPopup(kDays[day].coins);
  } else {
    GM->rewardPanel->Get_GemPopup(kDays[day].gems);
  }
}

void DailyReward::PaySeventhDay() {
  // One index serves both the fighter and the drone.
  constexpr int kFighter = 4;
  constexpr int kKeys = 10;
  if (kPlayerUnlockPref[kFighter].Get() == 0) {
    GM->wallet->GemEarnedCounting(40);
    GM->wallet->CoinEarnedCounting(10000);
    GM->AS_Unlock->Play();
    kPlayerUnlockPref[kFighter].Set(1);
    // Written only when zero, so a drone that is already owned keeps its stored value.
    if (kDroneUnlockPref[kFighter].Get() == 0) {
      kDroneUnlockPref[kFighter].Set(1);
    }
    // These calls come after both unlocks are stored, so they can find the new fighter and drone.
    GM->roster->Player_GetLevel();
    GM->roster->Drone_GetLevel();
    GM->social->SetAchievement_plane();
    GM->social->SetAchievement_drone();
    // The login week's last prize is now owned, so its icon goes.
    GM->weekAttend->Check_WeekAttend();
    Eff_rewardGet->SetParent(OBJ_DaySelect[kCalendarDays - 1]->object, Vec3(0));
    Eff_rewardGet->Show();
    return;
  }
  // With the fighter already owned, ten keys of each kind stand in for the unlock.
  GM->wallet->AddPlaneKeys(kKeys);
  GM->wallet->AddDroneKeys(kKeys);
  GM->wallet->GemEarnedCounting(40);
  GM->wallet->CoinEarnedCounting(10000);
  GM->OK_backLock = true;
  GM->AS_Unlock->Play();
  // The slots repeat the amounts given to the wallet above, so a change of prize must be made in
  // both places.
  GM->rewardPanel->ShowSlot(RewardSlot_Gem, 40);
  GM->rewardPanel->ShowSlot(RewardSlot_Coin, 10000);
  GM->rewardPanel->ShowSlot(RewardSlot_PlaneKey, kKeys);
  GM->rewardPanel->ShowSlot(RewardSlot_DroneKey, kKeys);
}
