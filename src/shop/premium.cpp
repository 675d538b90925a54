/*
 * Keeps the premium membership, whose source of truth is one stored end time. A purchase or the
 * VIP gift writes a new end and then calls Check_PremiumDay, which reads it back, switches the
 * member's marks and starts the countdown. The countdown calls Check_PremiumDay again when the
 * time is up, and that ends the benefit. Opening the popup pays the daily reward if it is still
 * due.
 */
#include "shop/premium.h"

#include "core/energy.h"
#include "core/game_mnger.h"
#include "core/notices.h"
#include "core/popup.h"
#include "core/reward_panel.h"
#include "core/wallet.h"
#include "online/social_mnger.h"
#include "platform/services/services.h"
#include "settings/localizing_mnger.h"
#include "shop/gem_packs.h"
#include "shop/shop_prefs.h"

REGISTER_COMPONENT(Premium);

namespace {

// Hours wrap at 24 because whole days are written separately: 90061 seconds give 01:01:01, and the
// day is left to the caller.
std::string HoursMinutesSeconds(std::int64_t seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

DateTime Now() {
  return Outside().clock->Now();
}

}  // namespace

PremiumCountdown FormatPremiumCountdown(std::int64_t secondsLeft, const std::string& prefix,
                                        const std::string& dayWord) {
  const std::int64_t days = secondsLeft / DateTime::kSecondsPerDay;
  if (days <= 0) {
    const std::string lobby = " " + HoursMinutesSeconds(secondsLeft);
    return {lobby, fmt::format("{}<color=red> {}</color> ", prefix, lobby)};
  }
  return {fmt::format("{}{}", days, dayWord),
          fmt::format("{}<color=red> {}{} {}</color> ", prefix, days, dayWord,
                      HoursMinutesSeconds(secondsLeft))};
}

DateTime PremiumEndAfter(std::optional<DateTime> storedEnd, DateTime now, int day) {
  // A lifetime end is recognised by its year and survives any later purchase. Returning here also
  // avoids adding days to the last representable time.
  if (day >= Premium::kLifetimeDays || (storedEnd && storedEnd->Year() == 9999)) {
    return DateTime::Latest();
  }
  // With 3 days left, 7 more end 10 days from now; with an expired or absent end they end 7 days
  // from now.
  const DateTime from = storedEnd && *storedEnd > now ? *storedEnd : now;
  return from.AddDays(day);
}

void Premium::Bind(Binder& bind) {
  BIND(OBJ_ShopPremiumMenu, OBJ_PremiumOn, memberLine_, lobbyCountdown_, OBJ_VIPIcon,
       OBJ_StartBtnFreeEnergy, OBJ_StartBtnFreeEnergyMode, OBJ_StartBtnFreeEnergyRaid,
       OBJ_StartBtnFreeEnergyChall, OBJ_StartBtnFreeEnergyWeekly, OBJ_EnergyFreeIcon);
  OPERATIONS(&Premium::Go_ShopPremium, &Premium::Close_ShopPremium, &Premium::VIP_PremiumReward);
}

void Premium::ShowStart() {
  OBJ_VIPIcon->SetActive(GM->GameVer == GameVersion::VIP && kVipRewardPref.Get() == 0);
  Check_PremiumDay();
}

std::optional<DateTime> Premium::StoredEnd() const {
  if (!kPremiumDayPref.Exists()) {
    return std::nullopt;
  }
  // Text that cannot be parsed becomes the earliest time and so counts as expired. Only a missing
  // key means that no membership was ever stored.
  return DateTime::Parse(kPremiumDayPref.Get()).value_or(DateTime::Earliest());
}

// Days are added to the end that is still ahead, also while the membership is suspended, so that
// no paid day is lost.
void Premium::Buy_Premium(int day) {
  const DateTime end = PremiumEndAfter(StoredEnd(), Now(), day);
  isPremiumForever = isPremiumForever || end.Year() == 9999;
  // Must come before Check_PremiumDay, which reads the end from the preference and not from this
  // method.
  kPremiumDayPref.Set(end.Format());
  Check_PremiumDay();
  GM->OBJ_LoadingMenu->Hide();
  using enum GameState;
  if (GM->GS != ShopMenu && GM->GS != DailyMissionMenu && GM->GS != InfinityMenu &&
      GM->OK_ShopPremiumMenu) {
    // Clearing the mark lets the popup, opened again just below, pay the day's reward to the new
    // member.
    kPremiumRewardPref.Set(0);
    GM->OBJ_Alarm[Alarm_Premium]->Show();
    Go_ShopPremium();
    GM->social->Event_inAppDate(InAppType_Premium);
  }
  kPremiumOnPref.Set(1);
}

// The flag and the widgets change together here: a member sees the free marks in place of the
// energy count, its timer and its button.
void Premium::ShowMember(bool member) {
  GM->OK_PremiumMember = member;
  OBJ_EnergyFreeIcon->SetActive(member);
  GM->energy->TXT_energy->object->SetActive(!member);
  GM->energy->TXT_energyTime->object->SetActive(!member);
  GM->energy->OBJ_EnergyBtn->SetInteractable(!member);
  GM->energy->OBJ_EnergyBtn->object->Child(0)->SetActive(!member);
  for (Object* mark : {OBJ_StartBtnFreeEnergy.Get(), OBJ_StartBtnFreeEnergyMode.Get(),
                       OBJ_StartBtnFreeEnergyRaid.Get(), OBJ_StartBtnFreeEnergyChall.Get(),
                       OBJ_StartBtnFreeEnergyWeekly.Get()}) {
    mark->SetActive(member);
  }
}

void Premium::Check_PremiumDay() {
  const std::optional<DateTime> end = StoredEnd();
  if (!end) {
    GM->OK_PremiumMember = false;
    return;
  }
  premiumDay = *end;
  if (end->Year() == 9999) {
    isPremiumForever = true;
  }
  if (*end - Now() > 0) {
    ShowMember(true);
    const DateTime today = Now();
    // The closing date pays no reward. Seven days bought on the 1st at 15:00 touch eight dates,
    // 1st to 8th, and leaving out the 8th gives seven payments.
    OK_PremiumLastDay = end->Month() == today.Month() && end->Day() == today.Day();
    if (!OK_PremiumLastDay && kPremiumRewardPref.Get() == 0) {
      GM->OBJ_Alarm[Alarm_Premium]->Show();
    }
    Start_PremiumRealTime();
  } else {
    ShowMember(false);
  }
}

void Premium::Start_PremiumRealTime() {
  if (!GM->OK_PremiumMember) {
    return;
  }
  if (isPremiumForever) {
    // A countdown of the end before it would go on writing over the line.
    StopRoutine(&Premium::Check_PremiumRealTime);
    lobbyCountdown_->object->Parent()->Hide();
    memberLine_->SetKeyedText("@STR_ResetTime[0]: Forever");
    return;
  }
  if (!Outside().device->IsTimeAutomatic()) {
    // Suspends the benefit but leaves the stored end alone, so a later Check_PremiumDay can
    // restore it once the clock is automatic again.
    Stop_PremiumRealTime();
    return;
  }
  RestartRoutine(&Premium::Check_PremiumRealTime);
}

void Premium::Stop_PremiumRealTime() {
  StopRoutine(&Premium::Check_PremiumRealTime);
  lobbyCountdown_->object->Parent()->Hide();
  ShowMember(false);
}

Routine Premium::Check_PremiumRealTime() {
  // Fixed for the life of the routine. A purchase that moves the end restarts the routine, which
  // then copies the new one.
  const DateTime end = premiumDay;
  lobbyCountdown_->object->Parent()->Show();
  while (true) {
    const std::int64_t left = end - Now();
    const PremiumCountdown text =
        FormatPremiumCountdown(left, GM->LocalMng->STR_ResetTime[0], GM->LocalMng->SRT_etc[9]);
    lobbyCountdown_->SetText(text.lobby);
    memberLine_->SetText(text.memberLine);
    if (left <= 0) {
      lobbyCountdown_->object->Parent()->Hide();
      // The end is no longer ahead, so this call turns the membership off and starts no new
      // countdown.
      Check_PremiumDay();
      co_return;
    }
    // No countdown runs during play; Start_PremiumRealTime has to be called afterwards to resume
    // it.
    if (GM->GS == GameState::Gameplay) {
      co_return;
    }
    co_await WaitForSeconds(1);
  }
}

void Premium::Go_ShopPremium() {
  GM->wallet->ShowPlusButtons(false);
  if (!GM->notices->RequireTrustedTime()) {
    return;
  }
  GM->AS_click->Play();
  GM->OK_ShopPremiumMenu = true;
  DropIn(OBJ_ShopPremiumMenu);
  OBJ_PremiumOn->SetActive(GM->OK_PremiumMember);
  if (GM->OK_PremiumMember && !OK_PremiumLastDay && kPremiumRewardPref.Get() == 0) {
    // Paid with the mark that it was taken, and shown a moment later.
    GM->wallet->GemEarnedCounting(kDailyGems, kRewardDelay);
    GM->wallet->CoinEarnedCounting(kDailyCoins, kRewardDelay);
    CallAfter(kRewardDelay, &Premium::PremiumReward_Dealy);
    kPremiumRewardPref.Set(1);
    GM->OBJ_Alarm[Alarm_Premium]->Hide();
  }
}

void Premium::Close_ShopPremium() {
  GM->OK_ShopPremiumMenu = false;
  OBJ_ShopPremiumMenu->Hide();
  GM->wallet->ShowPlusButtons(GM->GS != GameState::ShopMenu);
}

// Display only: the wallet was already credited in Go_ShopPremium, so nothing may be paid here.
void Premium::PremiumReward_Dealy() {
  GM->rewardPanel->ShowSlot(RewardSlot_Gem, kDailyGems);
  GM->rewardPanel->ShowSlot(RewardSlot_Coin, kDailyCoins);
}

void Premium::VIP_PremiumReward() {
  if (kVipRewardPref.Get() == 0) {
    // Goes through the same rule as a purchase, so the seven days extend a running membership and
    // leave a lifetime one as it is.
    kPremiumDayPref.Set(PremiumEndAfter(StoredEnd(), Now(), 7).Format());
    Check_PremiumDay();
    GM->gemPacks->Buy_Gem(100);
    kVipRewardPref.Set(1);
  }
  OBJ_VIPIcon->Hide();
}
