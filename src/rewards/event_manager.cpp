/*
 * Maps the date to at most one seasonal event and runs the lobby from that answer.
 * Check_EeventDate keeps the result in the three OK_ flags, wipes an event's saved state when its
 * stored year is not the current one, then starts the event and writes its dates. DailyStep,
 * CountKills and Check_HalloweenPumpkin read just those flags, so they do nothing until the date
 * has been checked.
 */
#include "rewards/event_manager.h"

#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "rewards/daily_reward.h"
#include "rewards/event_christmas.h"
#include "rewards/event_halloween_mission.h"
#include "rewards/event_mission.h"
#include "rewards/events_prefs.h"
#include "settings/region_format.h"
#include "shop/shop.h"
#include "shop/shop_prefs.h"

REGISTER_COMPONENT(EventManager);

namespace {

// Shared by Halloween and Christmas: 14 October gives Season::None, 15 October gives Halloween.
constexpr int kEventStartDay = 15;
// Equals the last goal in Event_HalloweenMission::MissionGoal, so no more pumpkins come once every
// milestone is reached.
constexpr int kPumpkinsAYear = 60;
constexpr int kPumpkinsADay = 5;

// Indexes Eff_BackGrowLight, so the bound lights must stand in this order.
enum Glow : int { Glow_Ordinary, Glow_Halloween, Glow_Christmas };

}  // namespace

Season SeasonOf(DateTime date) {
  if (date.Month() == 1) {
    return Season::NewYear;
  }
  // No end day is tested because both months end on the 31st, the event's last day.
  if (date.Day() >= kEventStartDay) {
    if (date.Month() == 10) {
      return Season::Halloween;
    }
    if (date.Month() == 12) {
      return Season::Christmas;
    }
  }
  return Season::None;
}

void EventManager::Bind(Binder& bind) {
  BIND(newYear, halloween, christmas, OBJ_EventMissionIcon, OBJ_Halloween, OBJ_HalloweenPumpkin,
       OBJ_ChristmasSkin, OBJ_ChristmasAttendIcon, Eff_BackGrowLight);
  OPERATIONS(&EventManager::Close_EventMission, &EventManager::Close_ChristmasAttend);
}

void EventManager::Start_Eevent() {
  Check_EeventDate();
}

void EventManager::WriteDates(Label& label, Object& pack, DateTime first, DateTime last) {
  const std::string days = fmt::format("{} ~ {}", DeviceShortDate(first), DeviceShortDate(last));
  label.SetText("event : " + days);
  // The date on the pack is optional; a pack with no "eventDate" child is left as it is.
  if (Object* packDates = pack.Find("eventDate")) {
    packDates->Get<Label>()->SetText(days);
  }
}

void EventManager::Check_EeventDate() {
  const DateTime today = DailyReward::baseTime;
  const int year = today.Year();
  // Starts from the ordinary glow, which Halloween and Christmas swap for their own below. The New
  // Year keeps it.
  Eff_BackGrowLight[Glow_Ordinary]->Show();
  Eff_BackGrowLight[Glow_Halloween]->Hide();
  Eff_BackGrowLight[Glow_Christmas]->Hide();
  const Season season = SeasonOf(today);
  OK_NewYear = season == Season::NewYear;
  OK_Halloween = season == Season::Halloween;
  OK_Christmas = season == Season::Christmas;
  if (OK_NewYear) {
    OBJ_EventMissionIcon->Show();
    // With 2024 stored and a date in 2025 the reset runs once; later checks that year find 2025
    // and keep the progress. It must come before Start_EventMission, which loads and draws the
    // saved state.
    if (kEventNewYearPref.Get() != year) {
      newYear->Reset_EventMission();
      kEventNewYearPref.Set(year);
    }
    newYear->Start_EventMission();
    WriteDates(*newYear->Txt_EventDate, *GM->shop->OBJ_NewYearPackage, DateTime(year, 1, 1),
               DateTime(year, 1, 31));
  } else if (OK_Halloween) {
    OBJ_Halloween[0]->Show();
    OBJ_Halloween[1]->Show();
    Eff_BackGrowLight[Glow_Ordinary]->Hide();
    Eff_BackGrowLight[Glow_Halloween]->Show();
    if (kEventHalloweenPref.Get() != year) {
      halloween->Reset_EventMission();
      kEventHalloweenPref.Set(year);
    }
    halloween->Start_EventMission();
    WriteDates(*halloween->Txt_EventDate, *GM->shop->OBJ_HalloweenPackage,
               DateTime(year, 10, kEventStartDay), DateTime(year, 10, 31));
  } else if (OK_Christmas) {
    OBJ_ChristmasAttendIcon->Show();
    OBJ_ChristmasSkin[0]->Show();
    OBJ_ChristmasSkin[1]->Show();
    Eff_BackGrowLight[Glow_Ordinary]->Hide();
    Eff_BackGrowLight[Glow_Christmas]->Show();
    if (kEventChristmasPref.Get() != year) {
      kChristmasAttendPref.Set(0);
      kChristmasRewardPref.Set(0);
      kChristmasPackPref.Set(0);
      kEventChristmasPref.Set(year);
    }
    christmas->Start_Event();
    WriteDates(*christmas->Txt_eventDate, *GM->shop->OBJ_ChristmasPackage,
               DateTime(year, 12, kEventStartDay), DateTime(year, 12, 31));
  }
  // Undressing is done on each check, so an event that ended since the last one loses its icons
  // and decorations.
  if (!OK_NewYear) {
    OBJ_EventMissionIcon->Hide();
  }
  if (!OK_Halloween) {
    OBJ_Halloween[0]->Hide();
    OBJ_Halloween[1]->Hide();
  }
  if (!OK_Christmas) {
    OBJ_ChristmasSkin[0]->Hide();
    OBJ_ChristmasSkin[1]->Hide();
    OBJ_ChristmasAttendIcon->Hide();
  }
}

void EventManager::DailyStep() {
  if (OK_NewYear) {
    // Opens one login level. With 3 levels claimed the counter becomes 3, which is shown as 4 of 4
    // and can be claimed; after that claim it reads 4 of 5 until the next daily step. Days left
    // unclaimed do not add up.
    kNewYearProgressPref[1].Set(kNewYearDonePref[1].Get());
    newYear->Check_EventMission();
  } else if (OK_Halloween) {
    kPumpkinsSpawnedPref.Set(0);
  } else if (OK_Christmas) {
    christmas->Reset_ChristmasAttend();
  }
}

void EventManager::CountKills(int kills) {
  if (OK_NewYear) {
    // Missions count from 0 here, so this is the second row, saved under key 2.
    newYear->AddProgress(1, kills);
  }
}

void EventManager::CountPumpkin() {
  halloween->CountPumpkin();
}

void EventManager::Check_HalloweenPumpkin() {
  if (kStageRecordPref[1].Exists() && OK_Halloween) {
    StartRoutine(&EventManager::SpawnPumpkinRoutine);
  }
}

Routine EventManager::SpawnPumpkinRoutine() {
  if (kPumpkinsShotPref.Get() >= kPumpkinsAYear) {
    co_return;
  }
  const int spawned = kPumpkinsSpawnedPref.Get();
  if (spawned >= kPumpkinsADay) {
    co_return;
  }
  // The run may end during the wait, so the game state and level are tested afterwards, and a
  // pumpkin that never appeared is not counted against the day's five.
  co_await WaitForSeconds(Random::Float(10, 30));
  if (GM->GS == GameState::Gameplay && GM->OBJ_tempCurrentLevel) {
    Object* pumpkin = OBJ_HalloweenPumpkin.Instantiate();
    pumpkin->SetParent(GM->OBJ_tempCurrentLevel);
    kPumpkinsSpawnedPref.Set(spawned + 1);
  }
}

void EventManager::Close_EventMission() {
  newYear->Close_EventMission();
  halloween->Close_EventMission();
}

void EventManager::Close_ChristmasAttend() {
  christmas->Close_ChristmasAttend();
}
