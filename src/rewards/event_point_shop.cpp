/*
 * Keeps an event's point balance and purchase counts, saved under pointKey and rewardKey so that
 * two shops do not mix. Num_EventPoint is the working copy of the balance: Load must fill it
 * before prices are compared, and earning or spending writes it back. Check_EventMissionReward
 * derives the buy buttons and the reward badge from balance, limits and counts, while the outer
 * badge joins the reward and mission badges. A purchase goes through Buy, which grants, counts and
 * then pays.
 */
#include "rewards/event_point_shop.h"

#include "core/game_mnger.h"
#include "core/reward_panel.h"
#include "hangar/supply_gacha.h"

REGISTER_COMPONENT(EventPointShop);

void EventPointShop::Bind(Binder& bind) {
  bind.Required("pointKey", pointKey);
  bind.Required("rewardKey", rewardKey);
  BIND(MaxReward_Gem, MaxReward_Coin, MaxReward_Premium, MaxReward_PieceFighter,
       MaxReward_PieceDrone, MaxReward_Energe, MaxReward_Airplane_Key, MaxReward_Drone_Key,
       NeedPoint_Gem, NeedPoint_Coin, NeedPoint_Premium, NeedPoint_Stone, NeedPoint_PieceFighter,
       NeedPoint_PieceDrone, NeedPoint_Energe, NeedPoint_Airplane_Key, NeedPoint_Drone_Key);
  BIND(stoneSlot, Txt_EventPoint, OBJ_EventMissionAlarm, OBJ_MissionAlarm, OBJ_RewardAlarm,
       OBJ_EventMissionGroup, OBJ_EventRewardGroup, missionTabOn_, rewardTabOn_, buyButton_,
       bought_, soldOut_);
  OPERATIONS(&EventPointShop::Go_EventMissionGroup, &EventPointShop::Go_EventRewardGroup,
             &EventPointShop::GetReward_Gems, &EventPointShop::GetReward_Coins,
             &EventPointShop::GetReward_Premium, &EventPointShop::GetReward_Stone,
             &EventPointShop::GetReward_PieceFighter, &EventPointShop::GetReward_PieceDrone,
             &EventPointShop::GetReward_Energe, &EventPointShop::GetReward_AirplaneKey,
             &EventPointShop::GetReward_DroneKey);
}

// Slots in the order of the shop's page: gems, coins, the membership or the stone, the two supply
// boxes, energy and the two kinds of keys.
int EventPointShop::Limit(int slot) const {
  // This order, the one in Price, the cases in Grant and the numbers passed to Buy must all agree.
  // A slot outside the list throws from at().
  const std::array limits{MaxReward_Gem,          MaxReward_Coin,       MaxReward_Premium,
                          MaxReward_PieceFighter, MaxReward_PieceDrone, MaxReward_Energe,
                          MaxReward_Airplane_Key, MaxReward_Drone_Key};
  return limits.at(slot);
}

int EventPointShop::Price(int slot) const {
  // Only the third price depends on stoneSlot.
  const std::array prices{
      NeedPoint_Gem,          NeedPoint_Coin,       stoneSlot ? NeedPoint_Stone : NeedPoint_Premium,
      NeedPoint_PieceFighter, NeedPoint_PieceDrone, NeedPoint_Energe,
      NeedPoint_Airplane_Key, NeedPoint_Drone_Key};
  return prices.at(slot);
}

Pref<int> EventPointShop::Bought(int slot) const {
  // Saved keys count from 1, so slot 0 is stored under rewardKey followed by "1".
  return Pref<int>(rewardKey + std::to_string(slot + 1));
}

void EventPointShop::Load() {
  Num_EventPoint = Pref<int>(pointKey).Count();
  Txt_EventPoint->SetNumber(Num_EventPoint);
}

void EventPointShop::Reset() {
  Pref<int>(pointKey).Set(0);
  for (int slot = 0; slot < kSlots; ++slot) {
    Bought(slot).Set(0);
  }
  // Brings the working balance and its label down to the zero just saved.
  Load();
}

void EventPointShop::EarnPoints(int points) {
  // A full year pays 280 in either event: 5 missions x 14 levels x 4 points, or 30 + 40 + 50 + 70
  // + 90. At that balance further points are dropped without a sound.
  if (Num_EventPoint >= kMostPoints) {
    return;
  }
  Num_EventPoint += points;
  Pref<int>(pointKey).Set(Num_EventPoint);
  Txt_EventPoint->SetNumber(Num_EventPoint);
  GM->AS_Unlock->Play();
}

// Does not test the balance itself; Buy compares the price first. The redraw at the end closes
// slots that the smaller balance no longer covers.
void EventPointShop::Spend_Point(int needPoint) {
  Num_EventPoint -= needPoint;
  Pref<int>(pointKey).Set(Num_EventPoint);
  Txt_EventPoint->SetNumber(Num_EventPoint);
  Check_EventMissionReward();
}

void EventPointShop::Check_EventMissionReward() {
  // Hidden first because the last branch reads this badge's state to work out the outer one.
  OBJ_RewardAlarm->Hide();
  bool affordable = false;
  for (int slot = 0; slot < kSlots; ++slot) {
    const int bought = Bought(slot).Count();
    bought_[slot]->SetText(fmt::format("{}/{}", bought, Limit(slot)));
    const bool open = bought < Limit(slot);
    soldOut_[slot]->SetActive(!open);
    // At the default prices, 15 points open the slots that cost 10 but not gems or coins at 20.
    buyButton_[slot]->SetInteractable(open && Num_EventPoint >= Price(slot));
    affordable = affordable || buyButton_[slot]->IsInteractable();
  }
  if (affordable) {
    OBJ_EventMissionAlarm->Show();
    OBJ_RewardAlarm->Show();
  } else {
    Check_EventMissionAlarm();
  }
}

void EventPointShop::ShowMissionAlarm(bool shown) {
  OBJ_MissionAlarm->SetActive(shown);
  Check_EventMissionAlarm();
}

void EventPointShop::Check_EventMissionAlarm() {
  // Reads each badge's own active flag, so the answer does not depend on which tab is showing.
  OBJ_EventMissionAlarm->SetActive(OBJ_MissionAlarm->IsActiveSelf() ||
                                   OBJ_RewardAlarm->IsActiveSelf());
}

// A tab's badge is drawn only while the other tab is open.
void EventPointShop::Go_EventMissionGroup() {
  OBJ_EventMissionGroup->Show();
  OBJ_EventRewardGroup->Hide();
  missionTabOn_->Show();
  rewardTabOn_->Hide();
  // Only the image is switched. Hiding the object would make Check_EventMissionAlarm take the
  // badge as off and darken the outer one too.
  OBJ_MissionAlarm->Get<Image>()->SetEnabled(false);
  OBJ_RewardAlarm->Get<Image>()->SetEnabled(true);
}

void EventPointShop::Go_EventRewardGroup() {
  OBJ_EventRewardGroup->Show();
  OBJ_EventMissionGroup->Hide();
  rewardTabOn_->Show();
  missionTabOn_->Hide();
  OBJ_MissionAlarm->Get<Image>()->SetEnabled(true);
  OBJ_RewardAlarm->Get<Image>()->SetEnabled(false);
}

void EventPointShop::Buy(int slot) {
  // Too few points answers with a sound, while a sold-out slot does nothing.
  if (Num_EventPoint < Price(slot)) {
    GM->AS_cancel->Play();
    return;
  }
  if (Bought(slot).Count() >= Limit(slot)) {
    return;
  }
  Grant(slot);
  // Counted before Spend_Point, whose redraw shows the count: a first gem purchase must already
  // read 1/3 there and close the slot when it was the last one.
  Bought(slot).Add(1);
  Spend_Point(Price(slot));
}

void EventPointShop::Grant(int slot) {
  RewardPanel& panel = *GM->rewardPanel;
  switch (slot) {
    case 0:
      panel.Get_GemPopup(20);
      break;
    case 1:
      panel.Get_CoinPopup(10000);
      break;
    case 2:
      // GetReward_Premium and GetReward_Stone both arrive here, and stoneSlot alone decides which
      // is given.
      if (stoneSlot) {
        panel.Get_StonePopup(1);
      } else {
        panel.Get_PremiumPopup(1);
      }
      break;
    case 3:
      GM->supplyGacha->Go_SupplyShuffle1_Free();
      break;
    case 4:
      GM->supplyGacha->Go_SupplyShuffleDrone1_Free();
      break;
    case 5:
      panel.Get_EnergyPopup(20);
      break;
    case 6:
      panel.Get_KeyPlane(10);
      break;
    // Slot 7; anything beyond has already thrown in Price.
    default:
      panel.Get_KeyDrone(10);
      break;
  }
}
