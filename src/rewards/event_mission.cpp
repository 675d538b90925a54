/*
 * Runs the mission rows from two saved numbers each: levels claimed and progress.
 * Check_EventMission redraws the rows from them and enables a claim button where the goal is met,
 * and Get_EventMissionReward pays only through an enabled button. A claim raises the level, pays
 * points into shop_ and redraws, so the next goal shows at once. Missions count from 0 in code and
 * from 1 in the saved keys.
 */
#include "rewards/event_mission.h"

#include "core/game_mnger.h"
#include "core/notices.h"
#include "core/popup.h"
#include "rewards/event_manager.h"
#include "rewards/event_point_shop.h"
#include "rewards/events_prefs.h"
#include "settings/localizing_mnger.h"
#include "shop/shop_prefs.h"

REGISTER_COMPONENT(Event_Mission);

namespace {

using Goals = std::array<int, Event_Mission::kLevels>;
// Row 0 belongs to mission 1, as the login mission's goals are computed in Goal. The goals are
// running totals, since a claim leaves progress alone: 900 in mission 1 allows the claims at 300
// and 800, then waits for 1500.
const std::array<Goals, Event_Mission::kMissions - 1> kGoals{{
    {300, 800, 1500, 2400, 3500, 4800, 6300, 8000, 10000, 12000, 14000, 16000, 18000, 20000},
    {3, 6, 10, 14, 19, 24, 30, 36, 43, 50, 58, 66, 75, 84},
    {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 18, 21, 24, 27},
    {2, 4, 6, 8, 12, 15, 18, 21, 25, 29, 33, 37, 41, 45},
}};

int Claimed(int mission) {
  // Keeps a stored count outside 0 to kLevels from reaching the goal table or the row texts.
  return std::clamp(kNewYearDonePref[mission + 1].Get(), 0, Event_Mission::kLevels);
}

int Progress(int mission) {
  const int stored = kNewYearProgressPref[mission + 1].Count();
  // The login mission shows today's visit on top of the claims before it.
  return mission == 0 ? std::min(stored + 1, Event_Mission::kLevels) : stored;
}

}  // namespace

int Event_Mission::Goal(int mission, int claimed) {
  // With all 14 levels claimed this stays on index 13, the last goal, and does not read past the
  // row.
  claimed = std::clamp(claimed, 0, kLevels - 1);
  return mission == 0 ? claimed + 1 : kGoals.at(mission - 1)[claimed];
}

void Event_Mission::Bind(Binder& bind) {
  BIND(shop_, OBJ_EventMissionMenu, Eff_GetMissionPoint, Txt_EventDate, rowSlider_, rowProgress_,
       rowClaim_);
  OPERATIONS(&Event_Mission::Go_EventMission, &Event_Mission::Close_EventMission,
             &Event_Mission::Get_EventMissionReward);
}

void Event_Mission::Reset_EventMission() {
  for (int mission = 1; mission <= kMissions; ++mission) {
    kNewYearDonePref[mission].Set(0);
    kNewYearProgressPref[mission].Set(0);
  }
  kNewYearPackPref.Set(0);
  shop_->Reset();
}

void Event_Mission::Start_EventMission() {
  // Load comes first because Check_EventMissionReward compares prices with the balance that it
  // reads in.
  shop_->Load();
  Check_EventMission();
  shop_->Check_EventMissionReward();
  shop_->Go_EventMissionGroup();
}

void Event_Mission::Check_EventMission() {
  bool waiting = false;
  const std::string& complete = GM->LocalMng->STR_dailyMission[3];
  for (int mission = 0; mission < kMissions; ++mission) {
    const int claimed = Claimed(mission);
    rowClaim_[mission]->SetInteractable(false);
    if (claimed >= kLevels) {
      rowSlider_[mission]->SetMax(1);
      // A finished row has no next goal, so its bar is simply filled as 1 of 1.
      rowSlider_[mission]->SetValue(1);
      rowProgress_[mission]->SetText(complete);
      rowClaim_[mission]->object->Hide();
      continue;
    }
    const int goal = Goal(mission, claimed);
    const int progress = Progress(mission);
    rowSlider_[mission]->SetMax(static_cast<float>(goal));
    rowSlider_[mission]->SetValue(static_cast<float>(progress));
    rowProgress_[mission]->SetText(fmt::format("{}/{}", progress, goal));
    rowClaim_[mission]->object->Show();
    if (progress >= goal) {
      rowClaim_[mission]->SetInteractable(true);
      waiting = true;
    }
  }
  shop_->ShowMissionAlarm(waiting);
}

void Event_Mission::AddProgress(int mission, int amount) {
  if (!GM->eventManager->OK_NewYear) {
    return;
  }
  kNewYearProgressPref[mission + 1].Add(amount);
  // Redraws at once, so the badge lights as soon as a goal is met, even with the menu closed.
  Check_EventMission();
}

void Event_Mission::Go_EventMission() {
  if (!GM->notices->RequireTrustedTime()) {
    return;
  }
  GM->AS_click->Play();
  GM->OK_EventMissionPopup = true;
  Eff_GetMissionPoint->Hide();
  Check_EventMission();
  DropIn(OBJ_EventMissionMenu);
}

void Event_Mission::Close_EventMission() {
  GM->OK_EventMissionPopup = false;
  OBJ_EventMissionMenu->Hide();
}

void Event_Mission::Get_EventMissionReward(int Num_mission) {
  // The range is tested before the index is used. The button's state stands for "goal reached", as
  // the last redraw left it.
  if (Num_mission < 0 || Num_mission >= kMissions || !rowClaim_[Num_mission]->IsInteractable()) {
    return;
  }
  // Turned off before paying, so one level cannot pay twice. The redraw below turns it on again if
  // progress already covers the next goal.
  rowClaim_[Num_mission]->SetInteractable(false);
  kNewYearDonePref[Num_mission + 1].Add(1);
  shop_->EarnPoints(kPointsPerLevel);
  Eff_GetMissionPoint->Restart();
  Eff_GetMissionPoint->Show();
  Check_EventMission();
  // Runs after the points are in, as the new balance may open more purchases.
  shop_->Check_EventMissionReward();
}
