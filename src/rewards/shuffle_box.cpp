#include "rewards/random_box.h"

#include "core/game_mnger.h"
#include "core/reward_panel.h"
#include "hangar/supply_gacha.h"
#include "rewards/daily_reward.h"
#include "rewards/rewards_prefs.h"
#include "settings/vibration.h"

// The shuffle box of RandomBox: a highlight hops over six slots, slowing down, and stops on one
// drawn with fixed odds; the spin it spends is one of the wheel's.

namespace {

constexpr int kShuffleSteps = 15;

void PayShuffleSlot(int slot) {
  RewardPanel& panel = *GM->rewardPanel;
  switch (slot) {
    case 0:
      panel.Get_GemPopup(15);
      break;
    case 1:
      panel.Get_CoinPopup(5000);
      break;
    case 2:
      GM->supplyGacha->Go_SupplyShuffle1_Free();
      break;
    case 3:
      GM->supplyGacha->Go_SupplyShuffleDrone1_Free();
      break;
    case 4:
      panel.Get_KeyPlane(3);
      break;
    default:
      panel.Get_KeyDrone(3);
      break;
  }
}

}  // namespace

int RandomBox::ShuffleSlotFor(int draw) {
  static constexpr std::array<int, kShuffleSlots> kLastDraw{20, 40, 60, 80, 90, 99};
  for (int slot = 0; slot < kShuffleSlots; ++slot) {
    if (draw <= kLastDraw[slot]) {
      return slot;
    }
  }
  return kShuffleSlots - 1;
}

void RandomBox::StartRandomBox() {
  if (NUM_RemainingTime <= 0 || !shuffleButton_->IsInteractable()) {
    return;
  }
  StartRoutine(&RandomBox::RandomSelect);
}

void RandomBox::Check_RandomReward() {
  NUM_RandomResult = ShuffleSlotFor(Random::Int(1, 100));
}

Routine RandomBox::RandomSelect() {
  GM->OK_backLock = true;
  SetSpinControls(false);
  LobbyIconBar()->Hide();
  float delay = 0.1f;
  NUM_ResultReward = 0;
  NUM_previous = 0;
  OBJ_rewardSelect->Show();
  for (int step = 0; step < kShuffleSteps; ++step) {
    int slot = Random::Int(0, kShuffleSlots);
    while (slot == NUM_previous) {
      co_await NextFrame();
      slot = Random::Int(0, kShuffleSlots);
    }
    if (step == kShuffleSteps - 1) {
      Check_RandomReward();
      slot = NUM_RandomResult;
    }
    NUM_previous = slot;
    GM->AS_click->Play();
    Vibration::CreateOneShot(10, 100);
    OBJ_rewardSelect->localPosition = OBJ_randomReward[slot]->localPosition;
    if (step >= 10) {
      delay += 0.05f;
    }
    if (step == kShuffleSteps - 1) {
      NUM_ResultReward = slot;
      co_await WaitForSeconds(0.5f);
    } else {
      co_await WaitForSeconds(delay);
      co_await NextFrame();
    }
  }
  OBJ_resultEff->SetParent(OBJ_randomReward[NUM_ResultReward], Vec3(0));
  OBJ_resultEff->Show();
  GM->AS_Unlock->Play();
  BTN_reardGet->Show();
  Vibration::CreateOneShot(10, 200);
  TakeSpin();
  co_await WaitForSeconds(2);
  OBJ_resultEff->Hide();
}

void RandomBox::GetReward() {
  GM->OK_backLock = false;
  LobbyIconBar()->Show();
  BTN_reardGet->Hide();
  OBJ_rewardSelect->Hide();
  OBJ_resultEff->Hide();
  PayShuffleSlot(NUM_ResultReward);
  RandomBoxMission();
  if (NUM_RemainingTime <= 0) {
    SpinsUsedUp();
    return;
  }
  DailyReward::Save_Time(kRandomBoxCooltimePref.Name(), Now());
  RestartRoutine(&RandomBox::DailyTimer);
}
