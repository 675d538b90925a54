/*
 * Runs a ten-step reward board from two stored numbers: how many rewards have been claimed, and
 * whether the current day's claim is spent. Start_Event loads the count and closes the board,
 * Check_AttendReward opens the one button that is due, and Get_Reward pays it and advances both
 * numbers. Reset_ChristmasAttend clears only the spent mark, so the count carries on from where it
 * stood.
 */
#include "rewards/event_christmas.h"

#include <iterator>

#include "core/game_mnger.h"
#include "core/notices.h"
#include "core/popup.h"
#include "core/reward_panel.h"
#include "rewards/events_prefs.h"
#include "rewards/prizes.h"
#include "rewards/time_network_checker.h"

REGISTER_COMPONENT(Event_Christmas);

void Event_Christmas::Bind(Binder& bind) {
  BIND(Txt_eventDate, OBJ_ChristmasAttendMenu, Eff_RewardSelect, OBJ_ChristmasAlarm, OBJ_RewardBtn,
       claimed_);
  OPERATIONS(&Event_Christmas::Go_ChristmasAttend, &Event_Christmas::Close_ChristmasAttend,
             &Event_Christmas::Get_Reward);
}

void Event_Christmas::Start_Event() {
  // The count doubles as the index of the next reward, so a stored value outside 0 to 10 would run
  // off the arrays. Exactly 10 means finished, and the checks on kRewards return before it is used
  // as an index.
  Num_ChristmasAttend = std::clamp(kChristmasRewardPref.Get(), 0, kRewards);
  for (int day = 0; day < kRewards; ++day) {
    OBJ_RewardBtn[day]->SetInteractable(false);
    claimed_[day]->Hide();
  }
  Check_AttendReward();
}

void Event_Christmas::Check_AttendReward() {
  OBJ_ChristmasAlarm->Hide();
  Eff_RewardSelect->Hide();
  for (int day = 0; day < Num_ChristmasAttend; ++day) {
    OBJ_RewardBtn[day]->SetInteractable(false);
    claimed_[day]->Show();
  }
  if (Num_ChristmasAttend >= kRewards || kChristmasAttendPref.Get() != 0) {
    return;
  }
  OBJ_RewardBtn[Num_ChristmasAttend]->SetInteractable(true);
  claimed_[Num_ChristmasAttend]->Hide();
  Eff_RewardSelect->localScale = Vec3(1);
  // Local positions are copied, so the highlight lands on the button only while both are placed in
  // the same parent space.
  Eff_RewardSelect->localPosition = OBJ_RewardBtn[Num_ChristmasAttend]->object->localPosition;
  Eff_RewardSelect->Show();
  OBJ_ChristmasAlarm->Show();
}

void Event_Christmas::Reset_ChristmasAttend() {
  kChristmasAttendPref.Set(0);
  Check_AttendReward();
}

void Event_Christmas::Go_ChristmasAttend() {
  // Days are counted on the device here, so the board waits for its automatic time.
  if (!GM->timeChecker->CheckAutoTime()) {
    GM->notices->Go_ChangeTimeAlert();
    return;
  }
  GM->OK_ChristmasAttendPopup = true;
  GM->AS_click->Play();
  Check_AttendReward();
  DropIn(OBJ_ChristmasAttendMenu);
}

void Event_Christmas::Close_ChristmasAttend() {
  GM->OK_ChristmasAttendPopup = false;
  OBJ_ChristmasAttendMenu->Hide();
}

void Event_Christmas::Get_Reward() {
  if (Num_ChristmasAttend >= kRewards || kChristmasAttendPref.Get() != 0) {
    return;
  }
  // Paying and drawing use the count before it is raised: at 3 the player gets entry 3, 4000
  // coins, and 4 is stored as the next index.
  Pay(Num_ChristmasAttend);
  Eff_RewardSelect->Hide();
  OBJ_ChristmasAlarm->Hide();
  OBJ_RewardBtn[Num_ChristmasAttend]->SetInteractable(false);
  claimed_[Num_ChristmasAttend]->Show();
  ++Num_ChristmasAttend;
  kChristmasRewardPref.Set(Num_ChristmasAttend);
  kChristmasAttendPref.Set(1);
}

// The last day, and any day past the list, pays gems and coins together.
void Event_Christmas::Pay(int day) {
  constexpr Prize kDays[] = {{Prize::DroneBox},      {Prize::PlaneBox},      {Prize::Medals, 100},
                             {Prize::Coins, 4000},   {Prize::Gems, 10},      {Prize::Energy, 100},
                             {Prize::DroneKeys, 10}, {Prize::PlaneKeys, 10}, {Prize::Medals, 100}};
  // The list holds nine entries for ten buttons. Index 8 pays the last of them, 100 medals, and
  // index 9 falls through to the pair of 60 and 20000.
  if (day >= 0 && day < static_cast<int>(std::size(kDays))) {
    PayPrize(kDays[day]);
  } else {
    GM->rewardPanel->Get_RewardPopup(60, 20000);
  }
}
