/*
 * Runs the milestone pass: its purchase, its claims and the badge that calls attention to it.
 * Reward_GrowthPack counts the claims made and is therefore also the index of the next milestone
 * to claim. Check_GrowthPack derives the buttons and the badge from that count, from OK_GrowthPack
 * and from the stored alarm state. It only ever enables buttons, so a caller that needs a clean
 * state disables them first.
 */
#include "shop/growth_pack.h"

#include <numeric>

#include "core/game_mnger.h"
#include "core/lobby.h"
#include "core/notices.h"
#include "core/popup.h"
#include "core/reward_panel.h"
#include "core/wallet.h"
#include "online/social_mnger.h"
#include "shop/shop_prefs.h"

REGISTER_COMPONENT(GrowthPack);

// Start_GrowthPack writes 4500 as a plain number, so changed amounts stop the build here until
// both agree.
static_assert(std::accumulate(GrowthPack::kMilestoneGems.begin(),
                              GrowthPack::kMilestoneGems.begin() + GrowthPack::kCurrentMilestones,
                              0) == 4500);

bool GrowthPack::Reached(int milestone) {
  // The first milestone, 5, is reached when NUM_lastClearLevel is 6.
  return GM->NUM_lastClearLevel - 1 >= RewardLevel[milestone];
}

void GrowthPack::Bind(Binder& bind) {
  BIND(OBJ_GrowthPackMenu, OBJ_GrowthPackInfo, OBJ_BuyGrowthPack, growthOwned_, OBJ_GrowthPackAlarm,
       Eff_getGrowthPack, totalGems_, BTN_Collect);
  OPERATIONS(&GrowthPack::Go_ShopGrowthPack, &GrowthPack::Close_ShopGrowthPack,
             &GrowthPack::Get_GrowthGem);
}

void GrowthPack::ShowOwned() {
  OK_GrowthPack = true;
  OBJ_BuyGrowthPack->Hide();
  growthOwned_->Show();
}

void GrowthPack::Start_GrowthPack() {
  const int owned = kGrowthPackPref.Get();
  Reward_GrowthPack = kGrowthPackRewardPref.Count();
  // Without the twelve-step pass the last three rows go, and the total is that of the first nine.
  if (owned != Owned_Twelve) {
    totalGems_->SetNumber(4500);
    for (int milestone = kCurrentMilestones; milestone < kMilestones; ++milestone) {
      BTN_Collect[milestone]->object->Parent()->Hide();
    }
  }
  for (Button* button : BTN_Collect) {
    button->SetInteractable(false);
  }
  if (owned > 0) {
    ShowOwned();
  }
  Check_GrowthPack();
  Check_OnGrowthPack();
}

void GrowthPack::Check_GrowthPack() {
  if (OK_GrowthPack) {
    // With two claims made, buttons 0 and 1 are hidden and button 2 opens if its stage is reached.
    // The break leaves the later ones disabled, which keeps the claims in order.
    for (int milestone = 0; milestone < kMilestones; ++milestone) {
      if (milestone < Reward_GrowthPack) {
        if (Reward_GrowthPack > 0) {
          BTN_Collect[milestone]->object->Hide();
        }
        continue;
      }
      if (Reached(milestone)) {
        BTN_Collect[milestone]->SetInteractable(true);
        OBJ_GrowthPackAlarm->Show();
      }
      break;
    }
  } else {
    // Shown brings the badge back after a restart, Armed turns into Shown once a milestone is
    // reached, and Quiet leaves it off.
    const int alarm = kGrowthPackAlarmPref.Get();
    if (alarm == Alarm_Shown) {
      OBJ_GrowthPackAlarm->Show();
    }
    bool anyReached = false;
    for (int milestone = 0; milestone < kCurrentMilestones; ++milestone) {
      if (Reached(milestone)) {
        // Pressing a button opened here leads to the lock message in Get_GrowthGem, not to gems.
        BTN_Collect[milestone]->SetInteractable(true);
        anyReached = true;
      }
    }
    if (anyReached && alarm == Alarm_Armed) {
      OBJ_GrowthPackAlarm->Show();
      kGrowthPackAlarmPref.Set(Alarm_Shown);
    }
  }
  // This comes last because the branches above may just have shown the badge.
  if (Reward_GrowthPack >= kCurrentMilestones) {
    OBJ_GrowthPackAlarm->Hide();
  }
}

void GrowthPack::Check_OnGrowthPack() {
  OBJ_GrowthPackAlarm->Parent()->SetActive(GM->NUM_lastClearLevel > 4);
}

void GrowthPack::Go_ShopGrowthPack() {
  GM->OK_ShopGrowthPackPopup = true;
  GM->AS_click->Play();
  DropIn(OBJ_GrowthPackMenu);
}

void GrowthPack::Close_ShopGrowthPack() {
  GM->OK_ShopGrowthPackPopup = false;
  OBJ_GrowthPackMenu->Hide();
  GM->wallet->ShowPlusButtons(GM->GS != GameState::ShopMenu);
  Close_GrowthPackAlarm();
}

void GrowthPack::HideMenu() {
  OBJ_GrowthPackMenu->Hide();
  GM->OK_ShopGrowthPackPopup = false;
}

void GrowthPack::Buy_GrowthPack() {
  // Stored before the delay, so a quit in between does not lose the pass: Start_GrowthPack finds
  // it.
  kGrowthPackPref.Set(Owned_Twelve);
  CallAfter(0.5f, &GrowthPack::Delay_BuyGrowthPack);
}

void GrowthPack::Buy_GrowthPack2() {
  kGrowthPackPref.Set(Owned_Nine);
  CallAfter(0.5f, &GrowthPack::Delay_BuyGrowthPack);
}

void GrowthPack::Restore_GrowthPack() {
  kGrowthPackPref.Set(Owned_Twelve);
  for (Button* button : BTN_Collect) {
    button->SetInteractable(false);
  }
  ShowOwned();
  Check_GrowthPack();
}

void GrowthPack::Delay_BuyGrowthPack() {
  // Before the purchase each reached milestone had an enabled button. Left so, they could be
  // claimed out of order.
  for (Button* button : BTN_Collect) {
    button->SetInteractable(false);
  }
  ShowOwned();
  Check_GrowthPack();
  GM->AS_Unlock->Play();
  Eff_getGrowthPack->Restart();
  CallAfter(3, &GrowthPack::Dealy_Effect);
  GM->social->Event_inAppDate(InAppType_GrowthPack);
}

void GrowthPack::Dealy_Effect() {
  Eff_getGrowthPack->Hide();
}

void GrowthPack::Get_GrowthGem(int gem) {
  // Hidden first; for an owner Check_GrowthPack shows it again if the next milestone is reached
  // too.
  OBJ_GrowthPackAlarm->Hide();
  kGrowthPackAlarmPref.Set(Alarm_Armed);
  if (!OK_GrowthPack) {
    GM->notices->LockMessage_GrowthPack();
    return;
  }
  GM->rewardPanel->Get_GemPopup(gem);
  // The new count has to be in place before Check_GrowthPack, which hides the claimed button and
  // opens the next.
  ++Reward_GrowthPack;
  kGrowthPackRewardPref.Set(Reward_GrowthPack);
  Check_GrowthPack();
}

void GrowthPack::Close_GrowthPackAlarm() {
  // Closing the menu silences the badge for a player without the pass until the alarm is armed
  // again. An owner's badge stays, since it marks gems to collect.
  if (!OK_GrowthPack) {
    OBJ_GrowthPackAlarm->Hide();
    kGrowthPackAlarmPref.Set(Alarm_Quiet);
  }
}

// The first Easy clear of a milestone arms the badge again.
void GrowthPack::NoteFirstClear(int stage) {
  Check_OnGrowthPack();
  for (int milestone = 0; milestone < kCurrentMilestones - 1; ++milestone) {
    if (RewardLevel[milestone] == stage) {
      kGrowthPackAlarmPref.Set(Alarm_Armed);
      Check_GrowthPack();
      return;
    }
  }
}
