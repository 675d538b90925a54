/*
 * Counts watched advertisements in a stored number and pays three claims in order from it.
 * CountWatchedAd raises the count, redraws the claims and starts the toast. DrawAdClaims decides
 * which claim button is enabled, and the Get_WatchAdReward methods rely on that state as their
 * permission. The third claim clears the count, the claims taken and the completion flag, and the
 * track begins again. A tap on the toast leads through CloseWhatIsOpen to the mission menu.
 */
#include "rewards/daily_mission.h"

#include "core/buff.h"
#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "core/popup.h"
#include "core/reward_panel.h"
#include "core/stage_map.h"
#include "hangar/supply_gacha.h"
#include "modes/mode_menus.h"
#include "modes/weekly_boss.h"
#include "online/social_mnger.h"
#include "rewards/random_box.h"
#include "rewards/rewards_prefs.h"
#include "settings/localizing_mnger.h"

// The advertisement track of DailyMission: every rewarded advertisement watched to its end counts,
// a toast shows the count, and three claims open at 10, 20 and 30.

namespace {

constexpr std::array<int, DailyMission::kAdMilestones> kAdMilestoneCounts{10, 20, 30};
// Index of the stage record that must be nonzero before any toast appears.
constexpr int kToastStage = 5;

}  // namespace

void DailyMission::CountWatchedAd() {
  // A full track stops counting until its third claim resets it.
  if (kWatchAdPref.Get() >= kAdTrackLength) {
    return;
  }
  kWatchAdPref.Add(1);
  // Drawn here because the toast routine may return at once without showing anything.
  DrawAdClaims();
  RestartRoutine(&DailyMission::Go_AdRewardPopup);
}

void DailyMission::DrawAdClaims() {
  const int watched = std::clamp(kWatchAdPref.Get(), 0, kAdTrackLength);
  // The third claim stores 0 instead of 3, so at most two claims ever stand as taken.
  const int taken = std::clamp(kMissionDoneWatchAdPref.Get(), 0, kAdMilestones - 1);
  // The limit goes first, since SetValue clamps to the limit in force.
  adTrackBar_->SetMax(kAdTrackLength);
  adTrackBar_->SetValue(static_cast<float>(watched));
  adTrackText_->SetText(fmt::format("{}/{}", watched, kAdTrackLength));
  for (int claim = 0; claim < kAdMilestones; ++claim) {
    // Claims open one at a time: with 20 watched and none taken only the first is enabled, and
    // taking it enables the second.
    adClaim_[claim]->SetInteractable(claim == taken && watched >= kAdMilestoneCounts[claim]);
    adClaimed_[claim]->SetActive(claim < taken);
  }
}

Routine DailyMission::Go_AdRewardPopup() {
  // The completion flag silences further toasts until the third claim clears it.
  if (kStageRecordPref[kToastStage].Get() == 0 || kWatchAdCompletePref.Get() > 0 ||
      GM->GS == GameState::Gameplay) {
    co_return;
  }
  adToastPanel_->localPosition.y = 400;
  for (const Ref<Object>& icon : OBJ_AdRewardPopupIcon) {
    icon->Hide();
  }
  // The toast starts from the count before this advertisement and then steps up by one.
  const int shown = kWatchAdPref.Get() - 1;
  // A count of 10 gives shown 9, milestone 0 and "9/10"; a count of 11 gives shown 10, milestone 1
  // and "10/20". Outside the track -1 keeps the icon index out of the array.
  const int milestone = shown >= 0 && shown < kAdTrackLength ? shown / 10 : -1;
  const int maximum = milestone < 0 ? 10 : kAdMilestoneCounts[milestone];
  if (milestone >= 0) {
    OBJ_AdRewardPopupIcon[milestone]->Show();
  }
  slider_AdRewardPopup->SetMax(static_cast<float>(maximum));
  slider_AdRewardPopup->SetValue(static_cast<float>(shown));
  adToastText_->SetText(fmt::format("<color=#59e05a>{}</color>/{}", shown, maximum));
  co_await WaitForRealSeconds(1);
  OBJ_AdRewardPopup->Show();
  TweenLocalY(adToastPanel_, 0, 0.3f).With(Ease::OutBack).Unscaled();
  co_await WaitForRealSeconds(0.5f);
  slider_AdRewardPopup->SetValue(static_cast<float>(shown + 1));
  adToastText_->SetText(fmt::format("<color=#59e05a>{}</color>/{}", shown + 1, maximum));
  // At the milestone a text of the current language replaces the fraction.
  if (shown + 1 >= maximum) {
    adToastText_->SetText(
        fmt::format("<color=#59e05a>{}</color>", GM->LocalMng->STR_dailyMission[3]));
  }
  for (int index = 0; index < kAdMilestones; ++index) {
    if (shown + 1 == kAdMilestoneCounts[index]) {
      adReached_[index]->Show();
      GM->OBJ_Alarm[Alarm_DailyMission]->Show();
      // Reaching the last milestone sets the flag that the first test of this routine reads.
      if (index == kAdMilestones - 1) {
        kWatchAdCompletePref.Set(1);
      }
    }
  }
  // The state is read again because play may have begun during the waits; the toast then leaves
  // sooner.
  co_await WaitForRealSeconds(GM->GS == GameState::Gameplay ? 1 : 2.5f);
  TweenLocalY(adToastPanel_, 400, 0.5f).With(Ease::InBack).Unscaled();
  // The wait outlasts the half-second slide, so the panel is gone from view before it is hidden.
  co_await WaitForRealSeconds(2);
  OBJ_AdRewardPopup->Hide();
  for (const Ref<Object>& reached : adReached_) {
    reached->Hide();
  }
}

void DailyMission::HoldAdToast(bool held) {
  adToastPanel_->Get<Button>()->SetInteractable(!held);
}

void DailyMission::Go_AdRewardMenu() {
  if (GM->GS == GameState::Gameplay) {
    return;
  }
  // Stopped before hiding, or the routine could show the popup again after its first wait.
  StopRoutine(&DailyMission::Go_AdRewardPopup);
  OBJ_AdRewardPopup->Hide();
  // The open menu closes first, while GS still names it; Go_DailyMission overwrites GS.
  CloseWhatIsOpen();
  Go_DailyMission();
}

void DailyMission::CloseWhatIsOpen() {
  using enum GameState;
  ModeMenus& modes = *GM->modeMenus;
  // An open supply result is handled before GS is looked at, and nothing else is closed then.
  if (GM->OK_supplyResult) {
    GM->supplyGacha->Close_SupplyShuffle();
    GM->randomBox->Close_RandomBox();
    return;
  }
  // Menus close from the innermost outward, with the map last where the menu lies on it. States
  // not listed have nothing to close here.
  switch (GM->GS) {
    case MapMenu:
      GM->stageMap->Close_Map();
      break;
    case MapSelectMenu:
      // The selection is left by way of the map, which is opened and then closed.
      GM->rewardPanel->Close_ShopResultPopup();
      GM->stageMap->Go_Map();
      GM->stageMap->Close_Map();
      break;
    case RaidMenu:
      GM->buff->Close_Buff();
      modes.Close_RaidMenu();
      GM->stageMap->Close_Map();
      break;
    case ChallengeMenu:
      modes.Close_SpecialMission();
      GM->stageMap->Close_Map();
      break;
    case ChallengeMapselect:
      GM->buff->Close_Buff();
      modes.Close_ChallengeMapSelect();
      modes.Close_SpecialMission();
      GM->stageMap->Close_Map();
      break;
    case SpecialMission:
      GM->buff->Close_Buff();
      modes.Close_SpecialMission();
      GM->stageMap->Close_Map();
      break;
    case SpecialMissionSelect:
      GM->buff->Close_Buff();
      modes.Close_SpecialMissionSelect();
      modes.Close_SpecialMission();
      GM->stageMap->Close_Map();
      break;
    case WeeklyBossSelect:
      GM->buff->Close_Buff();
      GM->weeklyBoss->Close_WeeklyBoss();
      modes.Close_WeeklyBoss();
      GM->stageMap->Close_Map();
      break;
    case WeeklyBoss:
      modes.Close_WeeklyBoss();
      GM->stageMap->Close_Map();
      break;
    case RandomBoxMenu:
      GM->rewardPanel->Close_ShopResultPopup();
      GM->randomBox->Close_RandomBox();
      break;
    default:
      break;
  }
}

void DailyMission::Go_WatchAdRewardInfo() {
  GM->AS_click->Play();
  GM->OK_ShopResultPopup = true;
  // Redrawn before it drops in, so the popup opens with the current count.
  DrawAdClaims();
  DropIn(OBJ_AdRewardInfoPopup);
}

void DailyMission::Close_WatchAdRewardInfo() {
  GM->OK_ShopResultPopup = false;
  OBJ_AdRewardInfoPopup->Hide();
}

// Unlike Close_WatchAdRewardInfo, this leaves OK_ShopResultPopup as it is.
void DailyMission::HideAdRewardInfo() {
  OBJ_AdRewardInfoPopup->Hide();
}

void DailyMission::Get_WatchAdReward1() {
  // The button state is the guard against a second payment: AfterAdClaim redraws and disables this
  // claim.
  if (!adClaim_[0]->IsInteractable()) {
    return;
  }
  GM->rewardPanel->Get_CoinPopup(10000);
  // The number of claims taken so far; DrawAdClaims opens the claim with this index next.
  kMissionDoneWatchAdPref.Set(1);
  AfterAdClaim(1);
}

void DailyMission::Get_WatchAdReward2() {
  if (!adClaim_[1]->IsInteractable()) {
    return;
  }
  GM->rewardPanel->Get_GemPopup(10);
  kMissionDoneWatchAdPref.Set(2);
  AfterAdClaim(2);
}

void DailyMission::Get_WatchAdReward3() {
  if (!adClaim_[2]->IsInteractable()) {
    return;
  }
  // The prize follows a cycle of ten turns: 0 and 5 pay premium, 2 and 7 a stone, the other six 40
  // gems. Turn 9 leads back to 0, -3 moves to -2, and 12 to 0.
  const int turn = kWatchAdRewardPref.Get();
  if (turn == 0 || turn == 5) {
    GM->rewardPanel->Get_PremiumPopup(2);
  } else if (turn == 2 || turn == 7) {
    GM->rewardPanel->Get_StonePopup(1);
  } else if (turn > 0 && turn <= 9) {
    GM->rewardPanel->Get_GemPopup(40);
  }
  // A damaged turn pays nothing and moves back into the cycle.
  kWatchAdRewardPref.Set(turn < 0 ? turn + 1 : (turn >= 9 ? 0 : turn + 1));
  // These three go back together; a leftover completion flag would keep the new track's toasts
  // away.
  kWatchAdPref.Set(0);
  kMissionDoneWatchAdPref.Set(0);
  kWatchAdCompletePref.Set(0);
  AfterAdClaim(3);
}

void DailyMission::AfterAdClaim(int claim) {
  // Must run after the prefs are written, since it reads them back.
  DrawAdClaims();
  // Drops the alarm that the toast raised, unless a mission or a point reward still waits.
  MissionCheck();
  GM->social->Event_AdRewardBox(claim);
}
