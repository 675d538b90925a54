#include "rewards/random_box.h"

#include <iterator>

#include "core/game_mnger.h"
#include "rewards/prizes.h"
#include "rewards/rewards_prefs.h"
#include "settings/vibration.h"

// The shuffle box of RandomBox: a highlight hops over six slots, slowing down, and stops on one
// drawn with fixed odds; the spin it spends is one of the wheel's.

namespace {

constexpr int kShuffleSteps = 15;

// The six slots, in the order the highlight visits them.
constexpr Prize kShufflePrizes[] = {
    {Prize::Gems, 15}, {Prize::Coins, 5000},  {Prize::PlaneBox},
    {Prize::DroneBox}, {Prize::PlaneKeys, 3}, {Prize::DroneKeys, 3},
};

void PayShuffleSlot(int slot) {
  // Any slot outside the first five pays the last.
  const int last = static_cast<int>(std::size(kShufflePrizes)) - 1;
  PayPrize(kShufflePrizes[slot >= 0 && slot < last ? slot : last]);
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
  HoldMenu(true);
  SetSpinControls(false);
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
  HoldMenu(false);
  BTN_reardGet->Hide();
  OBJ_rewardSelect->Hide();
  OBJ_resultEff->Hide();
  PayShuffleSlot(NUM_ResultReward);
  RandomBoxMission();
  CoolDownAfterDraw();
}
