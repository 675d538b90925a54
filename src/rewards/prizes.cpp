/*
 * Turns a prize into one call: currencies, keys and energy go to the reward panel with their
 * amount, and boxes go straight to the supply gacha.
 */
#include "rewards/prizes.h"

#include "core/game_mnger.h"
#include "core/reward_panel.h"
#include "hangar/supply_gacha.h"

void PayPrize(const Prize& prize) {
  RewardPanel& panel = *GM->rewardPanel;
  SupplyGacha& boxes = *GM->supplyGacha;
  // There is no default, so a kind not listed here pays nothing; a new kind needs its own case.
  switch (prize.kind) {
    case Prize::Gems:
      panel.Get_GemPopup(prize.amount);
      break;
    case Prize::Coins:
      panel.Get_CoinPopup(prize.amount);
      break;
    case Prize::Medals:
      panel.Get_MedalPopup(prize.amount);
      break;
    case Prize::Stones:
      panel.Get_StonePopup(prize.amount);
      break;
    case Prize::PlaneKeys:
      panel.Get_KeyPlane(prize.amount);
      break;
    case Prize::DroneKeys:
      panel.Get_KeyDrone(prize.amount);
      break;
    // The four box kinds ignore amount: the kind itself selects the single or the 5 call, so the
    // default amount of 0 still opens a box.
    case Prize::PlaneBox:
      boxes.Go_SupplyShuffle1_Free();
      break;
    case Prize::PlaneBox5:
      boxes.Go_SupplyShuffle5_Free();
      break;
    case Prize::DroneBox:
      boxes.Go_SupplyShuffleDrone1_Free();
      break;
    case Prize::DroneBox5:
      boxes.Go_SupplyShuffleDrone5_Free();
      break;
    case Prize::Energy:
      panel.Get_EnergyPopup(prize.amount);
      break;
  }
}
