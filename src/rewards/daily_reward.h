#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/services/date_time.h"

// The trusted clock, the lobby's daily timer with its energy refill and the day's reset, the raid
// cycle, and the seven-day attendance calendar.
//
// The clock is a network time that then advances by the real-time counter, so the player cannot
// move it by changing the device's date. Until one arrives every time-gated menu refuses to open.
class DailyReward : public Component {
 public:
  static constexpr int kCalendarDays = 7;

  // Stores a local time as universal time text under that key.
  static void Save_Time(const std::string& key, DateTime local);
  // The local time stored under that key; 1900-01-01 when nothing readable is stored.
  static DateTime Load_Time(const std::string& key);
  static bool IsKnown(DateTime time) { return time.Year() > kUnknownYear; }

  // The trusted time now: the network time plus the real time since it arrived.
  DateTime TrustedNow() const;

  void GetNetworkTime();
  void Check_ServerTime();

  void ReCheckTime();
  bool CheckDateChange();
  void OnTimePass();
  void DateResetDelay();
  void Check_EnergyCharging();

  void RaidDealyTimer_start();
  void StartRaidTimer();
  void StopRaidTimer();
  // Writes the raid menu's countdown now rather than at the timer's next second, so that the menu
  // never opens on an empty clock.
  void ShowRaidCountdown();

  // The calendar.
  void Check_AttendReward();
  void Reset_AttendReward();
  void RewardClaim();
  // Shows the calendar, or the connection-error popup without a trusted time.
  void Go_DailyReward();
  void Close_DailyReward();

  void Bind(Binder& bind) override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Kept across reloads of the scene, until the next network time arrives; the earliest time at
  // each launch, as is the premium offer below.
  static inline DateTime baseTime{};
  static void ResetForLaunch() {
    baseTime = {};
    OK_PremiumOpen = false;
  }
  DateTime netTime{};
  bool OK_ServerTime = false;

  DateTime today{};
  DateTime nextDay{};
  int Num_AttendDay = 0;
  int Num_Day = 0;
  int NUM_energyTimer = kEnergySeconds;
  int NUM_energyChargingTime = kEnergySeconds;
  bool OK_energyCharging = false;
  bool isAppFirstRun = true;
  DateTime radiCoolTime{};
  DateTime nextDay_raid{};
  static inline bool OK_PremiumOpen = false;
  // The word before the countdowns, in the language of the moment (a change of language sets it).
  std::string SRT_reset;

  Ref<Label> TXT_RestTimer;
  Ref<Object> OBJ_7AttendRewardIcon;

 private:
  static constexpr int kUnknownYear = 1900;
  static constexpr int kEnergySeconds = 90;

  Routine DailyTimer();
  Routine RaidTimer();
  void Answer(std::optional<DateTime> universal);
  // While a run is on, the lobby's timers rest.
  static bool InRun();
  void StampEnergyTime();
  void EnergySecond();
  void ShowRaidCycle(const std::string& text, float elapsed);
  void ShowRaidRemaining(std::int64_t remaining);
  void PayCalendarDay(int day);
  void PaySeventhDay();

  double netArrival_ = 0;
  double timerStarted_ = 0;
  bool raidRunning_ = false;

  Ref<Object> OBJ_DailyRewardMenu;
  std::array<Ref<Button>, kCalendarDays> OBJ_DaySelect;
  std::array<Ref<Object>, kCalendarDays> dayCheck_;
  std::array<Ref<Label>, kCalendarDays> dayLabel_;
  Ref<Object> Eff_rewardSelect;
  Ref<Object> Eff_rewardGet;
  Ref<Object> calendarBadge_;
  Ref<Image> raidIcon_;
  Ref<Object> calendarTimerPlace_;
};
