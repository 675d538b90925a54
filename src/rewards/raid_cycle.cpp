#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "modes/raid_mnger.h"
#include "modes/raid_rules.h"
#include "rewards/clock_rules.h"
#include "rewards/daily_reward.h"
#include "rewards/rewards_prefs.h"
#include "settings/localizing_mnger.h"

// The raid's cycle of DailyReward: three days on the trusted clock from the stored start, counted
// down on the raid menu, after which the boss and its rewards are reset and a new cycle begins.

namespace {

constexpr int kRaidCycleDays = 3;
constexpr int kRaidCycleSeconds = kRaidCycleDays * 86400;
// A new raid cycle marks the map's raid icon.
const Color kNewRaidColour{212.0f / 255, 0, 254.0f / 255, 1};

}  // namespace

void DailyReward::RaidDealyTimer_start() {
  if (!OK_ServerTime || kStageRecordPref[kRaidStage].Get() == 0) {
    return;
  }
  if (kRaidCooltimePref.Exists()) {
    radiCoolTime = Load_Time(kRaidCooltimePref.Name());
  } else {
    // The trusted time, which the raid's end is measured against too.
    radiCoolTime = baseTime;
    Save_Time(kRaidCooltimePref.Name(), radiCoolTime);
  }
  StartRaidTimer();
}

void DailyReward::StartRaidTimer() {
  if (!raidRunning_) {
    StartRoutine(&DailyReward::RaidTimer);
  }
}

void DailyReward::StopRaidTimer() {
  StopRoutine(&DailyReward::RaidTimer);
  raidRunning_ = false;
}

Routine DailyReward::RaidTimer() {
  raidRunning_ = true;
  nextDay_raid = radiCoolTime.AddDays(kRaidCycleDays);
  SRT_reset = GM->LocalMng->STR_ResetTime[0];
  std::int64_t remaining = 0;
  while (true) {
    if (GM->GS == GameState::Gameplay) {
      StopRaidTimer();
      co_return;
    }
    remaining = nextDay_raid - baseTime;
    if (GM->GS == GameState::RaidMenu) {
      ShowRaidRemaining(remaining);
    }
    if (remaining <= 0) {
      break;
    }
    co_await WaitForRealSeconds(1);
  }
  if (remaining < 0) {
    ShowRaidCycle(GM->LocalMng->STR_raid[1], 0);
  }
  Save_Time(kRaidCooltimePref.Name(), baseTime);
  GM->OBJ_Alarm[Alarm_Raid]->Show();
  raidIcon_->color = kNewRaidColour;
  GM->raid->Raid_Reset();
  raidRunning_ = false;
  CallAfter(1, &DailyReward::RaidDealyTimer_start);
}

void DailyReward::ShowRaidCountdown() {
  if (raidRunning_) {
    ShowRaidRemaining(nextDay_raid - baseTime);
  }
}

void DailyReward::ShowRaidRemaining(std::int64_t remaining) {
  ShowRaidCycle(fmt::format("<b><size=70>{}</size></b> {}", SRT_reset, LongCountdown(remaining)),
                static_cast<float>(kRaidCycleSeconds - remaining));
}

void DailyReward::ShowRaidCycle(const std::string& text, float elapsed) {
  if (Label* timer = GM->raid->TXT_timer) {
    timer->SetText(text);
  }
  if (Slider* slider = GM->raid->bossTimeSlider) {
    slider->SetMax(kRaidCycleSeconds);
    slider->SetValue(elapsed);
  }
}
