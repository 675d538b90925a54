/*
 * Keeps the energy in GM->NUM_energy, in kEnergyPref and on the label, with Set as the one place
 * here that writes all three. A grant goes through Start_EnergyCounting, which stores it at once
 * and lets the spendable amount follow when the count-up ends. counting_ holds the sum of the
 * grants still on their way.
 */
#include "core/energy.h"

#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "core/palette.h"
#include "core/popup.h"
#include "core/reward_panel.h"
#include "core/stage_panel.h"
#include "core/wallet.h"
#include "settings/localizing_mnger.h"
#include "settings/vibration.h"
#include "shop/shop_menus.h"

REGISTER_COMPONENT(Energy);

namespace {

constexpr int kPlenty = 300;
constexpr int kGemPrice = 50;
constexpr int kEnergyForGems = 100;
constexpr int kEnergyForAd = 40;

}  // namespace

// Ranks up to 2 give 100, 3 to 6 give 110, and 7 or more give 120.
int EnergyCapFor(int abilityRank) {
  if (abilityRank > 6) {
    return 120;
  }
  return abilityRank >= 3 ? 110 : 100;
}

void Energy::Bind(Binder& bind) {
  BIND(TXT_energy, TXT_energyTime, OBJ_EnergyBtn, OBJ_EnergyShop, offers_, plentyNotice_, gemPrice_,
       adsLeft_, adButton_);
  OPERATIONS(&Energy::Go_EnergyShop, &Energy::Close_EnergyShop, &Energy::Buy_EnergyGem);
}

void Energy::Load() {
  Set(kEnergyPref.Exists() ? kEnergyPref.Count() : kStartingEnergy);
}

void Energy::Set(int amount) {
  GM->NUM_energy = amount;
  // With 60 energy and a grant of 100 under way, 160 is stored while 60 can be spent, so closing
  // the game in mid-count loses nothing.
  kEnergyPref.Set(amount + counting_);
  Show(amount);
}

void Energy::Show(int amount) {
  TXT_energy->SetText(fmt::format("{}/{}", amount, GM->NUM_energyMax));
}

bool Energy::CanCharge() const {
  return GM->OK_PremiumMember || GM->NUM_energy >= GM->NUM_needEnergy;
}

bool Energy::Charge() {
  if (!CanCharge()) {
    Go_EnergyShop();
    return false;
  }
  // Members pass without paying. On false nothing was taken, and the caller must not start the
  // run.
  if (!GM->OK_PremiumMember) {
    Set(GM->NUM_energy - GM->NUM_needEnergy);
  }
  return true;
}

void Energy::Start_EnergyCounting(int addEnergy) {
  counting_ += addEnergy;
  Set(GM->NUM_energy);
  StartRoutine(&Energy::Energy_Counting, addEnergy);
}

// On the real clock, since energy can be bought from the pause menu.
Routine Energy::Energy_Counting(int addEnergy) {
  constexpr int kTicks = 10;
  // Whole steps can miss the total: 45 climbs by 4 to 40, and the Set at the end shows the exact
  // amount.
  const int step = std::max(addEnergy / kTicks, 1);
  TXT_energy->object->localScale = Vec3(1.2f);
  for (int tick = 1; tick <= kTicks; ++tick) {
    GM->AS_getCoin->Play();
    Vibration::CreateOneShot(10, 30);
    // Reads NUM_energy afresh at each tick, so a charge during the count shows at once.
    Show(GM->NUM_energy + tick * step);
    co_await WaitForRealSeconds(0.1f);
  }
  TXT_energy->object->localScale = Vec3(1);
  // Leaves counting_ before the amount takes it in, or Set would store the grant twice. Other
  // grants still counting stay in the sum.
  counting_ -= addEnergy;
  Set(GM->NUM_energy + addEnergy);
  if (GM->stagePanel->IsChoosing()) {
    GM->stagePanel->Go_MapSelect();
  }
}

void Energy::Go_EnergyShop() {
  GM->AS_cancel->Play();
  GM->OK_EnergyShop = true;
  DropIn(OBJ_EnergyShop);
  const bool plenty = GM->NUM_energy >= kPlenty;
  plentyNotice_->SetActive(plenty);
  offers_->SetActive(!plenty);
  if (!plenty) {
    // The first visit that shows the offers fills the allowance of advertisements; later ones show
    // what is left.
    if (!kEnergyAdPref.Exists()) {
      kEnergyAdPref.Set(kAdsADay);
    }
    gemPrice_->color = PriceColor(GM->NUM_gem >= kGemPrice);
    adsLeft_->SetText(fmt::format("{}{}", GM->LocalMng->STR_energy[2], kEnergyAdPref.Count()));
    adButton_->SetInteractable(kEnergyAdPref.Count() > 0);
  }
  GM->vibration->Vibration_Button();
}

void Energy::Close_EnergyShop() {
  OBJ_EnergyShop->Hide();
  GM->OK_EnergyShop = false;
}

void Energy::Buy_EnergyGem() {
  // Closed in either case, so that the gem shop or the reward does not open over it.
  Close_EnergyShop();
  if (GM->NUM_gem < kGemPrice) {
    GM->shopMenus->Go_ShopPopup(Shortage::Gems);
    return;
  }
  GM->wallet->GemSpend(kGemPrice);
  GM->rewardPanel->Get_EnergyPopup(kEnergyForGems);
}

void Energy::Buy_EnergyAD() {
  GM->rewardPanel->Get_EnergyPopup(kEnergyForAd);
  Close_EnergyShop();
  kEnergyAdPref.Add(-1);
}
