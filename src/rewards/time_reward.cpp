/*
 * Turns counted seconds of play into claimable steps on a free and a premium track. Both tracks
 * share one play time but keep their own claimed counts, and each opens a single step at a time.
 * The time grows in memory with each tick and is written when the menu closes or the game quits,
 * whereas a claim is written at once. Each tick and each claim also brings the lobby alarm up to
 * date.
 */
#include "rewards/time_reward.h"

#include "core/game_mnger.h"
#include "core/notices.h"
#include "core/popup.h"
#include "core/reward_panel.h"
#include "online/leaderboard_manager.h"
#include "rewards/prizes.h"
#include "rewards/rewards_prefs.h"
#include "settings/localizing_mnger.h"
#include "shop/admob_ad_manager.h"
#include "shop/premium.h"

REGISTER_COMPONENT(TimeReward);

// 299 seconds give 0 steps, 300 give 1, and 1800 or more give all 4. The loop stops at the first
// time not reached, so kStepSeconds must stay in rising order.
int TimeReward::StepsReached(int seconds) {
  int steps = 0;
  while (steps < kSteps && seconds >= kStepSeconds[steps]) {
    ++steps;
  }
  return steps;
}

void TimeReward::Bind(Binder& bind) {
  BIND(OBJ_TimeRewardMenu, TXT_playTimer, BTN_timeReward, OBJ_RewardCheck, BTN_timeRewardP,
       OBJ_RewardCheckP);
  OPERATIONS(&TimeReward::Get_TimeReward, &TimeReward::Get_TimeRewardP, &TimeReward::Go_TimeReward,
             &TimeReward::Close_TimeReward);
}

void TimeReward::OnStart() {
  Num_TimeReward = kTimeRewardPref.Count();
  Num_TimeRewardP = kTimeRewardPremiumPref.Count();
  Num_PlayTime = kPlayTimePref.Count();
}

void TimeReward::Check_PlayTime() {
  // One call counts as one second, so the caller sets the pace. A total of 605 is shown as 10:05.
  ++Num_PlayTime;
  TXT_playTimer->SetText(fmt::format("{} {}:{:02}", GM->LocalMng->STR_timeReward, Num_PlayTime / 60,
                                     Num_PlayTime % 60));
  Check_Alarm();
}

void TimeReward::Save_PlayTime() {
  kPlayTimePref.Set(Num_PlayTime);
}

void TimeReward::Reset_TimeReward() {
  Num_PlayTime = 0;
  kPlayTimePref.Set(0);
  Num_TimeReward = 0;
  kTimeRewardPref.Set(0);
  Num_TimeRewardP = 0;
  kTimeRewardPremiumPref.Set(0);
  for (int step = 0; step < kSteps; ++step) {
    // DrawTrack only ever shows check marks, so the reset is what takes them away.
    OBJ_RewardCheck[step]->Hide();
    OBJ_RewardCheckP[step]->Hide();
  }
  GM->OBJ_Alarm[Alarm_TimeReward]->Hide();
}

void TimeReward::DrawTrack(std::array<Ref<Button>, kSteps>& buttons,
                           std::array<Ref<Object>, kSteps>& checks, int claimed) {
  const int reached = StepsReached(Num_PlayTime);
  for (int step = 0; step < kSteps; ++step) {
    // Only the first unclaimed step can be pressed, and only once its time is reached: with one
    // step claimed and three reached, just the button at index 1 is live.
    buttons[step]->SetInteractable(step == claimed && step < reached);
    if (step < claimed) {
      checks[step]->Show();
    }
  }
}

void TimeReward::Check_TimeReward() {
  DrawTrack(BTN_timeReward, OBJ_RewardCheck, Num_TimeReward);
}

void TimeReward::Check_TimeRewardP() {
  DrawTrack(BTN_timeRewardP, OBJ_RewardCheckP, Num_TimeRewardP);
}

void TimeReward::Check_Alarm() {
  const int reached = StepsReached(Num_PlayTime);
  // When steps are reached but all of them claimed, neither branch runs and the alarm stays as it
  // was. That is why AfterClaim hides it before calling this.
  if (reached == 0) {
    GM->OBJ_Alarm[Alarm_TimeReward]->Hide();
  } else if (Num_TimeReward < reached || (GM->OK_PremiumMember && Num_TimeRewardP < reached)) {
    GM->OBJ_Alarm[Alarm_TimeReward]->Show();
  }
}

void TimeReward::Get_TimeReward(int step) {
  // A step opens only in order and once its time is reached.
  if (step != Num_TimeReward + 1 || step > StepsReached(Num_PlayTime)) {
    return;
  }
  GM->leaderboard->Set_WorldRankingScore(kStepRankingPoints[step - 1]);
  constexpr std::array<Prize, kSteps> kPrizes{
      {{Prize::Coins, 1000}, {Prize::Energy, 10}, {Prize::DroneBox}, {Prize::PlaneBox}}};
  PayPrize(kPrizes[step - 1]);
  Num_TimeReward = step;
  kTimeRewardPref.Set(step);
  Check_TimeReward();
  AfterClaim();
}

void TimeReward::Get_TimeRewardP(int step) {
  // Membership is tested before the step, so any press by a non-member leads to the shop page.
  if (!GM->OK_PremiumMember) {
    GM->premium->Go_ShopPremium();
    return;
  }
  if (step != Num_TimeRewardP + 1 || step > StepsReached(Num_PlayTime)) {
    return;
  }
  switch (step) {
    case 1:
      GM->rewardPanel->Get_CoinPopup(2000);
      break;
    case 2:
      GM->OK_ShopResultPopup = true;
      GM->rewardPanel->Get_KeyDrone(1);
      break;
    case 3:
      GM->OK_ShopResultPopup = true;
      GM->rewardPanel->Get_KeyPlane(1);
      break;
    default:
      GM->rewardPanel->Get_GemPopup(10);
      break;
  }
  Num_TimeRewardP = step;
  kTimeRewardPremiumPref.Set(step);
  Check_TimeRewardP();
  AfterClaim();
}

void TimeReward::AfterClaim() {
  GM->OBJ_Alarm[Alarm_TimeReward]->Hide();
  Check_Alarm();
  GM->adMnger->HideBanner();
}

void TimeReward::Go_TimeReward() {
  // Tested before anything changes, so a refusal leaves the game state and the menu untouched.
  if (!GM->notices->RequireTrustedTime()) {
    return;
  }
  GM->AS_click->Play();
  GM->GS = GameState::TimeReward;
  Check_TimeReward();
  Check_TimeRewardP();
  DropIn(OBJ_TimeRewardMenu);
}

void TimeReward::Close_TimeReward() {
  OBJ_TimeRewardMenu->Hide();
  GM->GS = GameState::Lobby;
  Save_PlayTime();
}
