/*
 * Grants rewards and shows them side by side in one panel. A Get_ method usually books the reward
 * with its owner, such as the wallet, and then calls ShowSlot, which takes the back lock and adds
 * a slot. Slots pile up over several calls until Close hides them all, so a pack is simply a few
 * grants in a row.
 */
#include "core/reward_panel.h"

#include "core/core_prefs.h"
#include "core/craft.h"
#include "core/energy.h"
#include "core/game_mnger.h"
#include "core/wallet.h"
#include "hangar/supply_exchange.h"
#include "modes/game_mode_infinity.h"
#include "modes/raid_mnger.h"
#include "rewards/daily_mission.h"
#include "rewards/random_box.h"
#include "settings/localizing_mnger.h"
#include "shop/premium.h"
#include "shop/shop.h"

REGISTER_COMPONENT(RewardPanel);

namespace {

// Energy 5 reads "X5", premium 7 reads "7" followed by SRT_etc[9], and 300 coins read "300".
std::string AmountText(RewardSlot slot, int amount) {
  switch (slot) {
    case RewardSlot_Energy:
    case RewardSlot_PlaneKey:
    case RewardSlot_DroneKey:
    case RewardSlot_InfinityMedal:
      return fmt::format("X{}", amount);
    case RewardSlot_Premium:
      return fmt::format("{} {}", amount, GM->LocalMng->SRT_etc[9]);
    default:
      return std::to_string(amount);
  }
}

// Call it after the wallet has the new keys, so that both displays are refreshed from the new
// count.
void AnnounceKeys() {
  GM->supplyExchange->ShowKeys();
  GM->randomBox->Check_Alarm();
}

}  // namespace

void RewardPanel::Bind(Binder& bind) {
  BIND(OBJ_ShopRewardResult, slots_, amounts_, planePieceIcon_, dronePieceIcon_, grid_, note_);
  OPERATIONS(&RewardPanel::Close_RewardPopup);
}

// A slot that is already showing gets the new amount, not the sum: coins of 100 and then 50 read
// "50". The lock taken here is released by Close_RewardPopup but not by Close_ShopResultPopup.
void RewardPanel::ShowSlot(RewardSlot slot, int amount) {
  GM->OK_backLock = true;
  GM->OK_ShopResultPopup = true;
  (slot == RewardSlot_Medal ? GM->AS_ShieldOff : GM->AS_Unlock)->Play();
  OBJ_ShopRewardResult->Show();
  amounts_[slot]->SetText(AmountText(slot, amount));
  slots_[slot]->Show();
  // Comes after the slot is shown, so that the layout has it to place.
  grid_->Arrange();
}

// Independent of the slots, so it may be called before or after ShowSlot.
void RewardPanel::ShowNote(const std::string& text) {
  note_->SetText(text);
  note_->object->Show();
}

void RewardPanel::ShowPieces(bool fighter, int index, int amount) {
  if (fighter) {
    planePieceIcon_->sprite = IMG_AirplanePiece(index);
  } else {
    dronePieceIcon_->sprite = IMG_DronePiece(index);
  }
  ShowSlot(fighter ? RewardSlot_PlanePiece : RewardSlot_DronePiece, amount);
}

void RewardPanel::Get_CoinPopup(int addCoins) {
  GM->wallet->CoinEarnedCounting(addCoins);
  ShowSlot(RewardSlot_Coin, addCoins);
}

void RewardPanel::Get_GemPopup(int addGems) {
  GM->wallet->GemEarnedCounting(addGems);
  ShowSlot(RewardSlot_Gem, addGems);
}

void RewardPanel::Get_RewardPopup(int addGems, int addCoins) {
  Get_GemPopup(addGems);
  Get_CoinPopup(addCoins);
}

void RewardPanel::Get_EnergyPopup(int addEnergy) {
  GM->energy->Start_EnergyCounting(addEnergy);
  ShowSlot(RewardSlot_Energy, addEnergy);
}

void RewardPanel::Get_MedalPopup(int earnedMedal) {
  // Close shows the icon group again, so no caller has to.
  GM->OBJ_IconGroup->Hide();
  GM->wallet->MedalEarned(earnedMedal);
  ShowSlot(RewardSlot_Medal, earnedMedal);
}

void RewardPanel::Get_KeyPlane(int key) {
  GM->wallet->AddPlaneKeys(key);
  ShowSlot(RewardSlot_PlaneKey, key);
  AnnounceKeys();
}

void RewardPanel::Get_KeyDrone(int key) {
  GM->wallet->AddDroneKeys(key);
  ShowSlot(RewardSlot_DroneKey, key);
  AnnounceKeys();
}

void RewardPanel::Get_PlanePiece(int planeNum, int piece) {
  GM->wallet->AddPlanePieces(planeNum, piece);
  ShowPieces(true, planeNum, piece);
}

void RewardPanel::Get_DronePiece(int droneNum, int piece) {
  GM->wallet->AddDronePieces(droneNum, piece);
  ShowPieces(false, droneNum, piece);
}

void RewardPanel::Get_CustomPackagePopup(int addGems, int addPiece, int Num_Piece, bool Plane) {
  // Only the gems are granted here. Going through Get_PlanePiece or Get_DronePiece would add the
  // pieces a second time.
  Get_GemPopup(addGems);
  ShowPieces(Plane, Num_Piece, addPiece);
}

void RewardPanel::Get_StonePopup(int addStone) {
  GM->OBJ_IconGroup->Hide();
  GM->wallet->AddStones(addStone);
  ShowSlot(RewardSlot_Stone, addStone);
}

void RewardPanel::Get_StonePackPopup(int addStone, int addCoins) {
  // Repeats the stone steps rather than calling Get_StonePopup, which would also hide the icon
  // group.
  Get_CoinPopup(addCoins);
  GM->wallet->AddStones(addStone);
  ShowSlot(RewardSlot_Stone, addStone);
}

void RewardPanel::Get_PremiumPopup(int day) {
  GM->premium->Buy_Premium(day);
  ShowSlot(RewardSlot_Premium, day);
}

void RewardPanel::Get_InfinityMedalPopup(int addInfinity) {
  // Written straight to the two preferences, without the wallet; both must rise together.
  kInfinityMedalPref.Add(addInfinity);
  kInfinityTotalMedalPref.Add(addInfinity);
  ShowSlot(RewardSlot_InfinityMedal, addInfinity);
}

void RewardPanel::Get_DailyMissionPointPopup(int addPoint) {
  GM->OBJ_IconGroup->Hide();
  ShowSlot(RewardSlot_MissionPoint, addPoint);
}

// The part that both ways of closing share. Every slot is hidden, whichever were open, so that the
// next reward starts from an empty panel.
void RewardPanel::Close() {
  GM->OK_ShopResultPopup = false;
  OBJ_ShopRewardResult->Hide();
  GM->OBJ_IconGroup->Show();
  for (Object* slot : slots_) {
    slot->Hide();
  }
  note_->object->Hide();
  if (GM->GS == GameState::RaidMenu) {
    GM->raid->BossHpCheck();
  }
}

void RewardPanel::Close_RewardPopup() {
  GM->OK_backLock = false;
  Close();
}

// Also puts away the reward displays of other screens. The screen that calls this must see to
// OK_backLock itself, as ShowSlot has set it.
void RewardPanel::Close_ShopResultPopup() {
  GM->DM->HideAdRewardInfo();
  if (GM->GS == GameState::InfinityMenu) {
    GM->infinityMode->HideRewardInfo();
  }
  GM->wallet->ShowPlusButtons(true);
  GM->shop->HideFirstBuyReward();
  Close();
}
