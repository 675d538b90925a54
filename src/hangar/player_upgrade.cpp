/*
 * Turns presses on the fighter and drone panels into purchases, level-ups and evolves. The two
 * components pick a card, with a gem price or a free flag where one is needed, and pass it to the
 * shared functions in craft_upgrade. Each shared function tests its refusals first and returns
 * before anything is spent; past that point it charges the wallet and changes the card. A card and
 * GM both hold the craft's level and grade, so the code that raises one writes the other in the
 * same call.
 */
#include "hangar/player_upgrade.h"

#include "core/game_mnger.h"
#include "core/wallet.h"
#include "hangar/craft_card.h"
#include "hangar/evolution.h"
#include "hangar/hangar_prefs.h"
#include "hangar/roster.h"
#include "rewards/daily_mission.h"
#include "rewards/quest_manager.h"
#include "rewards/rewards_prefs.h"
#include "settings/vibration.h"
#include "shop/shop_menus.h"

REGISTER_COMPONENT(PlayerUpgrade);
REGISTER_COMPONENT(PlayerDroneUpgrade);

namespace craft_upgrade {

namespace {

// A stage pays coins until it is cleared on Normal, and gems until it is cleared on Hard.
constexpr int kCoinsStageRecord = 2;
constexpr int kGemsStageRecord = 3;

}  // namespace

void Buy(CraftCard& card) {
  if (card.IsOwned()) {
    return;
  }
  // Holding exactly the price is enough. The card's own state is untouched on this path, so the
  // player can come back from the shop and press again.
  if (GM->NUM_gem < card.buyGems) {
    GM->shopMenus->Go_ShopPopup(Shortage::Gems);
    return;
  }
  GM->AS_respwan->Play();
  GM->roster->PlayUnlockEffect();
  GM->wallet->GemSpend(card.buyGems);
  // Ownership comes first, so that choosing and announcing both act on a card that is already
  // owned.
  card.TakeOwnership(UnlockState_Earned);
  card.Choose();
  card.AnnounceOwnership();
}

void LevelUp(CraftCard& card, bool free) {
  if (!card.IsOwned() || card.level >= card.maxLevel) {
    GM->AS_cancel->Play();
    return;
  }
  // A free level skips the coin test as well as the payment, so it works with an empty purse.
  if (!free) {
    // Priced before the level rises: going from 4 to 5 costs what the card asks at 4.
    const int price = card.PriceOfLevel();
    if (GM->NUM_coin < price) {
      GM->shopMenus->Go_ShopPopup(Shortage::Coins);
      GM->shopMenus->OfferRewardStage(kCoinsStageRecord);
      return;
    }
    GM->wallet->CoinSpend(price);
  }
  GM->AS_respwan->Play();
  card.Panel().upgradeEff->Restart();
  ++card.level;
  const bool fighter = card.IsFighter();
  (fighter ? GM->NUM_PlayerLevel : GM->NUM_DroneLevel)[card.index] = card.level;
  card.LevelSave();
  card.Text();
  if (fighter) {
    GM->NUM_MissionUpgrade = kMissionUpgradePref.Add(1);
    GM->roster->OK_upgradePlane = true;
  } else {
    GM->NUM_MissionUpgradeDrone = kMissionUpgradeDronePref.Add(1);
    GM->roster->OK_upgradeDrone = true;
  }
  GM->DM->MissionCheck();
  GM->roster->AlarmCheck_Upgrade();
  Vibration::CreateOneShot(10, 50);
}

void Evolve(CraftCard& card, int price) {
  // The card counts its half step as a number, while the rules take a yes or no, hence the test
  // against zero.
  const EvolveState state{card.grade, card.gradePlus > 0, card.level, card.Pieces(), GM->NUM_gem};
  switch (CheckEvolve(card.kind, state, price)) {
    case EvolveRefusal::TopGrade:
      GM->AS_cancel->Play();
      return;
    case EvolveRefusal::Pieces:
      GM->shopMenus->Go_SupplyShopPopup();
      GM->AS_cancel->Play();
      return;
    case EvolveRefusal::Gems:
      GM->shopMenus->Go_ShopPopup(Shortage::Gems);
      GM->shopMenus->OfferRewardStage(kGemsStageRecord);
      return;
    case EvolveRefusal::Level:
      GM->evolution->ShakeLevelHint();
      GM->AS_cancel->Play();
      return;
    case EvolveRefusal::None:
      break;
  }
  // Set after the last refusal, so a refused evolve never leaves the back lock on.
  GM->OK_backLock = true;
  // Copied before the grade moves, so the pieces taken belong to the grade being left.
  const int pieces = card.evolvePieces;
  if (card.IsFighter()) {
    const FighterStep step = NextFighterStep(card.grade, card.gradePlus > 0);
    card.grade = step.grade;
    card.gradePlus = step.plus ? 1 : 0;
    GM->NUM_PlayerGrade[card.index] = card.grade;
    // The prefs count crafts from 1 and the GM arrays from 0: fighter 0 is stored under 1.
    kPlayerGradePref[card.index + 1].Set(card.grade);
    kPlayerGradePlusPref[card.index + 1].Set(card.gradePlus);
    GM->wallet->AddPlanePieces(card.index, -pieces);
  } else {
    // Drones have no half step, so one evolve is one whole grade.
    ++card.grade;
    GM->NUM_DroneGrade[card.index] = card.grade;
    kDroneGradePref[card.index + 1].Set(card.grade);
    GM->wallet->AddDronePieces(card.index, -pieces);
  }
  GM->wallet->GemSpend(price);
  // The card is redrawn after the grade, pieces and gems have all changed, so it shows the new
  // state.
  card.GradeCheck();
  card.Text();
  card.PieceSave();
  card.OBJ_evolveIcon->Hide();
  GM->OK_stageClear = false;
  GM->roster->AlarmCheck_Upgrade();
  GM->questManager->Check_QuestAlarm();
  GM->evolution->Go_EvolveMenu();
}

}  // namespace craft_upgrade

void PlayerUpgrade::Bind(Binder& bind) {
  OPERATIONS(&PlayerUpgrade::BuyPlayer, &PlayerUpgrade::Upgrade_Player,
             &PlayerUpgrade::Evolve_Player);
}

void PlayerUpgrade::BuyPlayer() {
  craft_upgrade::Buy(GM->roster->ShownCard(CraftKind::Fighter));
}

void PlayerUpgrade::Upgrade_Player() {
  CraftCard& card = GM->roster->ShownCard(CraftKind::Fighter);
  craft_upgrade::LevelUp(card, card.IsFreeLevel());
}

void PlayerUpgrade::Evolve_Player() {
  EvolveWithDiscount(0);
}

void PlayerUpgrade::EvolveWithDiscount(int discount) {
  CraftCard& card = GM->roster->Card(CraftKind::Fighter, Num_CurrentPlane);
  // Looks up the price with the half step as well as the grade, because the two steps within a
  // grade have their own needs.
  const int price = FighterGradeNeeds(card.grade, card.gradePlus > 0).gems;
  // A discount larger than the price gives zero, not a negative price: 30 gems less 50 is 0.
  craft_upgrade::Evolve(card, std::max(price - discount, 0));
}

void PlayerDroneUpgrade::Bind(Binder& bind) {
  OPERATIONS(&PlayerDroneUpgrade::BuyDrone, &PlayerDroneUpgrade::Upgrade_Drone,
             &PlayerDroneUpgrade::Evolve_Drone);
}

void PlayerDroneUpgrade::BuyDrone() {
  craft_upgrade::Buy(GM->roster->ShownCard(CraftKind::Drone));
}

void PlayerDroneUpgrade::Upgrade_Drone() {
  CraftCard& card = GM->roster->ShownCard(CraftKind::Drone);
  craft_upgrade::LevelUp(card, card.IsFreeLevel());
}

void PlayerDroneUpgrade::Evolve_Drone() {
  CraftCard& card = GM->roster->ShownCard(CraftKind::Drone);
  craft_upgrade::Evolve(card, DroneGradeNeeds(card.grade).gems);
}
