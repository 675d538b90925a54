/*
 * Runs a trusted clock and drives the day's turn and the energy refill from it. GetNetworkTime
 * passes its result to Answer, and Check_ServerTime then either locks the timed features or starts
 * them, DailyTimer among them. DailyTimer ticks once a second between runs; when the date moves
 * past the stored attendance day it runs OnTimePass and, a moment later, DateResetDelay. Energy
 * for the time the timer rests is worked out by Check_EnergyCharging from a saved stamp.
 */
#include "rewards/daily_reward.h"

#include "core/back_key.h"
#include "core/core_prefs.h"
#include "core/energy.h"
#include "core/game_mnger.h"
#include "modes/challenge_mode.h"
#include "modes/game_mode.h"
#include "modes/game_mode_infinity.h"
#include "modes/mode_rules.h"
#include "modes/raid_mnger.h"
#include "modes/weekly_boss.h"
#include "online/social_mnger.h"
#include "platform/services/services.h"
#include "rewards/clock_rules.h"
#include "rewards/daily_mission.h"
#include "rewards/event_manager.h"
#include "rewards/quest_manager.h"
#include "rewards/random_box.h"
#include "rewards/rewards_prefs.h"
#include "rewards/time_reward.h"
#include "rewards/week_attend.h"
#include "settings/localizing_mnger.h"
#include "shop/hero_packs.h"
#include "shop/premium.h"
#include "shop/shop_prefs.h"

REGISTER_COMPONENT(DailyReward);

namespace {

const DateTime kUnknownTime(1900, 1, 1);
// A result that is still being paid after a run must finish on the day it was flown.
constexpr double kSettleSeconds = 3;

}  // namespace

void DailyReward::Bind(Binder& bind) {
  BIND(TXT_RestTimer, OBJ_DailyRewardMenu, OBJ_DaySelect, dayCheck_, dayLabel_, Eff_rewardSelect,
       Eff_rewardGet, OBJ_7AttendRewardIcon, calendarBadge_, raidIcon_, calendarTimerPlace_);
  OPERATIONS(&DailyReward::RewardClaim, &DailyReward::Go_DailyReward,
             &DailyReward::Close_DailyReward);
}

void DailyReward::Save_Time(const std::string& key, DateTime local) {
  // Universal text keeps the moment itself, so a change of time zone between saving and loading
  // gives the same instant in the new local time.
  Pref<std::string>(key).Set(Outside().clock->ToUniversal(local).Format());
}

DateTime DailyReward::Load_Time(const std::string& key) {
  const std::optional<DateTime> universal = DateTime::Parse(Pref<std::string>(key).Get());
  return universal ? Outside().clock->ToLocal(*universal) : kUnknownTime;
}

bool DailyReward::InRun() {
  using enum GameState;
  const GameState state = GM->GS;
  return state == Gameplay || state == Continue || state == Gameover || state == StageClear ||
         state == Pause;
}

DateTime DailyReward::TrustedNow() const {
  // The fraction of a second is cut off: an answer of 12:00:00 that arrived at counter 40.0 gives
  // 12:01:00 when the counter reads 100.9.
  return netTime.AddSeconds(static_cast<std::int64_t>(Time::RealNow() - netArrival_));
}

void DailyReward::OnStart() {
  // Without a first stamp Load_Time would return 1900, and the first tick would count as a new
  // day.
  if (!kAttendDatePref.Exists()) {
    Save_Time(kAttendDatePref.Name(), Outside().clock->Now());
  }
  Num_Day = kAttendNumPref.Get();
  // A stored 7 is valid here: a full calendar stays until the next turn of the day, when
  // DateResetDelay takes it back to 0.
  if (Num_Day > kCalendarDays || Num_Day < 0) {
    Num_Day = 0;
    kAttendNumPref.Set(0);
    Reset_AttendReward();
  }
  Eff_rewardGet->Hide();
  Check_AttendReward();
  GM->weekAttend->Check_WeekAttend();
  if (Outside().device->IsNetworkReachable()) {
    GetNetworkTime();
  }
}

void DailyReward::GetNetworkTime() {
  Outside().networkTime->Fetch([self = Ref<DailyReward>(this)](std::optional<DateTime> universal) {
    if (self) {
      self->Answer(universal);
    }
  });
}

void DailyReward::Answer(std::optional<DateTime> universal) {
  // A late failure of an overlapping fetch must not revoke a clock that is already trusted.
  if (!universal && OK_ServerTime) {
    return;
  }
  // netTime and netArrival_ must change together, since TrustedNow adds the real time since the
  // one to the other. A failure before any trusted time stores kUnknownTime, which sends
  // Check_ServerTime into its locking branch.
  netTime = universal ? Outside().clock->ToLocal(*universal) : kUnknownTime;
  netArrival_ = Time::RealNow();
  baseTime = netTime;
  Check_ServerTime();
}

void DailyReward::Check_ServerTime() {
  OK_ServerTime = false;
  if (!IsKnown(netTime)) {
    StopRoutine(&DailyReward::DailyTimer);
    TXT_RestTimer->SetText("");
    GM->energy->TXT_energyTime->SetText("");
    GM->randomBox->Lock_AdButton();
    GM->premium->Stop_PremiumRealTime();
    GM->heroPacks->Stop_HeroPackTime();
    return;
  }
  // Raised before the calls below: while it is down, Check_EnergyCharging grants nothing and
  // DailyTimer ends at once.
  OK_ServerTime = true;
  Check_EnergyCharging();
  // A run restarts the lobby's timers when it ends.
  if (!InRun()) {
    RestartRoutine(&DailyReward::DailyTimer);
  }
  GM->randomBox->Start_RandomBox();
  GM->premium->Check_PremiumDay();
  GM->heroPacks->Check_HeroPackIcon();
  RaidDealyTimer_start();
  GM->eventManager->Start_Eevent();
}

void DailyReward::ReCheckTime() {
  RestartRoutine(&DailyReward::DailyTimer);
}

Routine DailyReward::DailyTimer() {
  if (!OK_ServerTime) {
    co_return;
  }
  SRT_reset = GM->LocalMng->STR_ResetTime[0];
  today = baseTime;
  // Only the date part counts later. A stamp of Monday 22:15 gives Tuesday 22:15, whose date
  // begins at midnight, so at 21:30 on Monday the countdown has 2:30:00 left.
  nextDay = Load_Time(kAttendDatePref.Name()).AddDays(1);
  timerStarted_ = Time::RealNow();
  co_await WaitForSeconds(0.1f);
  while (true) {
    const bool settled = Time::RealNow() - timerStarted_ >= kSettleSeconds;
    const bool dayChanged = CheckDateChange();
    // The day turns only between runs, so that a result is paid on the day it was flown.
    if (InRun()) {
      StampEnergyTime();
      co_return;
    }
    // Outside the lobby state the turn waits until the routine is three seconds old. The new stamp
    // is stored first because the restarted routine reads it; with the old one the day would turn
    // again. A player away for four days gets one turn, not four.
    if (dayChanged && (settled || GM->GS == GameState::Lobby)) {
      // The rollover's own restart replaces this routine.
      Save_Time(kAttendDatePref.Name(), baseTime);
      Num_AttendDay = kAttendNumAllPref.Add(1);
      GM->social->Event_Attend(Num_AttendDay);
      OnTimePass();
      GM->questManager->Check_QuestAlarm();
      Check_EnergyCharging();
      CallAfter(1, &DailyReward::ReCheckTime);
      co_return;
    }
    GM->timeReward->Check_PlayTime();
    EnergySecond();
    co_await WaitForRealSeconds(1);
  }
}

void DailyReward::EnergySecond() {
  if (GM->NUM_energy >= GM->NUM_energyMax) {
    GM->energy->TXT_energyTime->SetText("");
    return;
  }
  const EnergyState after = EnergyTick({GM->NUM_energy, NUM_energyTimer}, GM->NUM_energyMax);
  if (after.energy != GM->NUM_energy) {
    GM->energy->Set(after.energy);
  }
  NUM_energyTimer = after.timer;
  GM->energy->TXT_energyTime->SetText(EnergyCountdown(NUM_energyTimer + 1));
}

// Besides answering, this refreshes baseTime, which the energy stamp and the rollover both save,
// so it has to run before either. Comparing with "at or past" also catches days skipped while the
// app was closed.
bool DailyReward::CheckDateChange() {
  baseTime = TrustedNow();
  today = baseTime;
  TXT_RestTimer->SetText(fmt::format("{} {}", SRT_reset, DayCountdown(nextDay.Date() - today)));
  return today.Date() >= nextDay.Date();
}

void DailyReward::OnTimePass() {
  kRemainingTimePref.Set(GM->randomBox->maxWatchAd);
  kRandomBoxMissionDonePref.Set(0);
  for (const Pref<int>* claimed :
       {&kFreeGemPref, &kFreeCoinPref, &kFreeSupplyPlanePref, &kFreeSupplyDronePref}) {
    claimed->Set(0);
  }
  GM->randomBox->Start_RandomBox();
  kEnergyAdPref.Set(Energy::kAdsADay);
  kPremiumRewardPref.Set(0);
  GM->premium->Stop_PremiumRealTime();
  GM->premium->Check_PremiumDay();
  GM->timeReward->Reset_TimeReward();
  // The modes are reset slightly later, yet still ahead of the timer's restart, which follows one
  // second after the turn.
  CallAfter(0.1f, &DailyReward::DateResetDelay);
}

void DailyReward::DateResetDelay() {
  GM->DM->MissionReset();
  GM->challengeMode->Challenge_Reset();
  GM->raid->Raid_PlaneReset();
  if (GM->NUM_lastClearLevel > kSpecialMissionStage) {
    GM->gameMode->Reset_sMission();
    GM->OBJ_Alarm[Alarm_SpecialMission]->Show();
  }
  if (GM->NUM_lastClearLevel > kChallengeStage) {
    GM->OBJ_Alarm[Alarm_Challenge]->Show();
  }
  if (GM->NUM_lastClearLevel > kWeeklyBossStage) {
    GM->OBJ_Alarm[Alarm_WeeklyBoss]->Show();
    GM->weeklyBoss->Reset_WeeklyBoss();
  }
  Num_Day = kAttendNumPref.Get();
  // A count of 6 is kept and 7 starts a new calendar. The count must be settled before
  // Check_AttendReward is called.
  if (Num_Day >= kCalendarDays || Num_Day < 0) {
    Reset_AttendReward();
    Num_Day = 0;
    kAttendNumPref.Set(0);
  }
  Check_AttendReward();
  GM->weekAttend->AdvanceDay();
  GM->infinityMode->Reset_Infinity();
  GM->eventManager->Start_Eevent();
  GM->eventManager->DailyStep();
}

// Saves baseTime, not the current moment, so a caller has to refresh baseTime first.
void DailyReward::StampEnergyTime() {
  // Without a trusted time there is nothing to count from.
  if (OK_ServerTime) {
    Save_Time(kEnergyChargingTimePref.Name(), baseTime);
  }
}

void DailyReward::Check_EnergyCharging() {
  if (!OK_ServerTime || kEnergyChargingTimePref.Get().empty()) {
    OK_energyCharging = OK_ServerTime;
    return;
  }
  // A stamp that lies ahead of the clock makes this negative; the stamp then stays as it is.
  const auto elapsed =
      static_cast<double>(TrustedNow() - Load_Time(kEnergyChargingTimePref.Name()));
  const EnergyState caught =
      EnergyCatchUp({GM->NUM_energy, NUM_energyTimer}, GM->NUM_energyMax, elapsed);
  GM->energy->Set(caught.energy);
  NUM_energyTimer = caught.timer;
  // Counted time is not counted again: from here on the lobby's ticks regenerate.
  if (elapsed > 0) {
    Save_Time(kEnergyChargingTimePref.Name(), TrustedNow());
  }
  GM->energy->TXT_energyTime->SetText(
      GM->NUM_energy < GM->NUM_energyMax ? EnergyCountdown(NUM_energyTimer) : "");
  OK_energyCharging = true;
}

void DailyReward::OnApplicationPause(bool paused) {
  if (isAppFirstRun) {
    isAppFirstRun = false;
    return;
  }
  if (paused) {
    GM->timeReward->Save_PlayTime();
    if (OK_ServerTime) {
      baseTime = TrustedNow();
    }
    StampEnergyTime();
  } else {
    GM->backKey->FingerTouch_UnLock();
    Check_EnergyCharging();
    // The real-time counter stands still in the background, so the clock asks again; its
    // answer catches the energy up for the time away.
    if (OK_ServerTime && Outside().device->IsNetworkReachable()) {
      GetNetworkTime();
    }
  }
}

void DailyReward::OnApplicationQuit() {
  // The flag is up once Check_EnergyCharging has dealt with the time since the last stamp.
  // Stamping earlier would overwrite that moment and lose the time away. Clearing the flag makes a
  // second call do nothing.
  if (OK_energyCharging) {
    OK_energyCharging = false;
    if (OK_ServerTime) {
      baseTime = TrustedNow();
    }
    StampEnergyTime();
  }
}
