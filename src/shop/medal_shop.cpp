/*
 * Sells shards, keys and supplies for medals or coins, each until it is marked sold out. A Get_
 * method asks BuyForMedals or BuyForCoins, which checks the balance, spends, marks the product and
 * reports success; only then are the goods handed to the reward panel. The drawn shards and the
 * sold-out lists live both in memory and in stored preferences, and each change writes both.
 * OnStart restores them, while MedalShop_Reset draws new shards and clears the lists.
 */
#include "shop/medal_shop.h"

#include "core/craft.h"
#include "core/game_mnger.h"
#include "core/palette.h"
#include "core/reward_panel.h"
#include "core/wallet.h"
#include "platform/services/services.h"
#include "rewards/daily_mission.h"
#include "rewards/rewards_prefs.h"
#include "settings/localizing_mnger.h"
#include "shop/shop_menus.h"
#include "shop/shop_prefs.h"

REGISTER_COMPONENT(MedalShop);

namespace {

constexpr int kEarlyCraftsUntilStage = 30;

Label* PriceOf(Button* button) {
  return button->object->Find("price")->Get<Label>();
}

Object* SoldOutMarkOf(Button* button) {
  return button->object->Find("soldOut");
}

}  // namespace

// Reads digits from the right, so the last product comes first. 1000001 marks places 8 and 2,
// after which nothing is left of the number and places 0 and 1 keep their false. Zero or a
// negative number gives an empty list.
std::array<bool, SoldOutDigits::kPlaces> SoldOutDigits::Unpack(int packed) {
  std::array<bool, kPlaces> soldOut{};
  for (int place = kPlaces - 1; place >= 0 && packed > 0; --place) {
    // Any digit but 0 counts as sold, so a stored 2 reads like a 1.
    soldOut[place] = packed % 10 != 0;
    packed /= 10;
  }
  return soldOut;
}

// Leading unsold products vanish as leading zeros, which Unpack restores. Nine sold products give
// 111111111, which still fits an int; a tenth place would too, but an eleventh would not.
int SoldOutDigits::Pack(const std::array<bool, kPlaces>& soldOut) {
  int packed = 0;
  for (const bool digit : soldOut) {
    packed = packed * 10 + (digit ? 1 : 0);
  }
  return packed;
}

void MedalShop::Bind(Binder& bind) {
  BIND(BTN_medalProduct, BTN_coinProduct, IMG_planePiece, IMG_dronePiece, TXT_medalTimer,
       TXT_resetNeedGem, OBJ_FirstBuyMedalBtn);
  OPERATIONS(&MedalShop::Get_Energy, &MedalShop::Get_Coins, &MedalShop::Get_Gems,
             &MedalShop::Get_PlanePiece, &MedalShop::Get_PlaneKey, &MedalShop::Get_DronePiece,
             &MedalShop::Get_DroneKey, &MedalShop::Get_CoinPlanePiece,
             &MedalShop::Get_CoinDronePiece, &MedalShop::Get_EnergyFree,
             &MedalShop::MedalShopReset_Gme);
}

// Stored offers are checked, since a restored save may carry anything.
void MedalShop::OnStart() {
  // The keys count from 1, so key 3 belongs to offer 2, the first coin offer. Its presence stands
  // for all the coin offers, fighters and drones alike.
  const bool drawn = kMedalShopPlanePiecePref[3].Exists();
  for (int offer = 0; offer < 5; ++offer) {
    if (offer < 2 || drawn) {
      NUM_planePiece[offer] = kMedalShopPlanePiecePref[offer + 1].Index(kCraftCount);
      NUM_dronePiece[offer] = kMedalShopDronePiecePref[offer + 1].Index(kCraftCount);
    } else {
      NUM_planePiece[offer] = Random::Int(0, kCraftCount);
      NUM_dronePiece[offer] = Random::Int(0, kCraftCount);
      // Stored at once, so that the next start shows the same shards instead of drawing again.
      kMedalShopPlanePiecePref[offer + 1].Set(NUM_planePiece[offer]);
      kMedalShopDronePiecePref[offer + 1].Set(NUM_dronePiece[offer]);
    }
  }
  ShowPictures();
  OBJ_FirstBuyMedalBtn->SetActive(kMedalShopFirstBuyPref.Get() == 0);
  // Each of these two calls repaints both rows. The first paints the coin buttons from a list not
  // yet loaded, and the second puts them right.
  SoldOut_Check();
  SoldOutCoin_Check();
  Check_MedalNeed();
  Check_CoinNeed();
}

void MedalShop::ShowPictures() {
  for (int offer = 0; offer < 5; ++offer) {
    IMG_planePiece[offer]->sprite = IMG_AirplanePiece(NUM_planePiece[offer]);
    IMG_dronePiece[offer]->sprite = IMG_DronePiece(NUM_dronePiece[offer]);
  }
}

void MedalShop::ShowSoldOut() {
  for (int product = 0; product < kMedalProducts; ++product) {
    BTN_medalProduct[product]->SetInteractable(!NUM_soldOut[product]);
    SoldOutMarkOf(BTN_medalProduct[product])->SetActive(NUM_soldOut[product]);
  }
  for (int product = 0; product < kCoinProducts; ++product) {
    BTN_coinProduct[product]->SetInteractable(!NUM_soldOutCoin[product]);
    SoldOutMarkOf(BTN_coinProduct[product])->SetActive(NUM_soldOutCoin[product]);
  }
}

void MedalShop::SoldOut_Check() {
  NUM_soldOut = SoldOutDigits::Unpack(kMedalShopSoldOutPref.Count());
  ShowSoldOut();
}

void MedalShop::SoldOutCoin_Check() {
  NUM_soldOutCoin = SoldOutDigits::Unpack(kMedalShopCoinSoldOutPref.Count());
  // The number has nine places but there are only six coin products. Clearing the spare three
  // keeps stray digits of a stored value from being packed again at the next sale.
  NUM_soldOutCoin[6] = NUM_soldOutCoin[7] = NUM_soldOutCoin[8] = false;
  ShowSoldOut();
}

// Only colours the prices. A button stays pressable without enough medals, and BuyForMedals makes
// the real check.
void MedalShop::Check_MedalNeed() {
  TXT_resetNeedGem->color = PriceColor(GM->NUM_gem >= kRefreshGems);
  for (int product = 0; product < kMedalProducts; ++product) {
    PriceOf(BTN_medalProduct[product])->color = PriceColor(GM->NUM_medal >= kMedalPrices[product]);
  }
}

void MedalShop::Check_CoinNeed() {
  for (int product = 0; product < kCoinProducts; ++product) {
    PriceOf(BTN_coinProduct[product])->color = PriceColor(GM->NUM_coin >= kCoinPrices[product]);
  }
}

void MedalShop::SpecialSupplyMission() {
  if (GM->NUM_MissionSpecialSupply == 0) {
    GM->NUM_MissionSpecialSupply = 1;
    kMissionSpecialSupplyPref.Set(1);
    GM->DM->MissionCheck();
  }
}

// The product's button greyed under its mark, and the day's sold-out list stored with it.
void MedalShop::SellOut(Button* button, std::array<bool, SoldOutDigits::kPlaces>& soldOut,
                        int product, const Pref<int>& stored) {
  button->SetInteractable(false);
  SoldOutMarkOf(button)->Show();
  soldOut[product] = true;
  // The whole list is packed again, so the caller must pass the list and the preference that
  // belong together. If coin product 2 is the first one sold, 1000000 is stored.
  stored.Set(SoldOutDigits::Pack(soldOut));
}

// The price and the goods are stored in the same frame.
bool MedalShop::BuyForMedals(MedalProduct product) {
  const int price = kMedalPrices[product];
  // Both refusals come before anything is spent or marked, so a false result leaves the shop
  // unchanged and the caller must grant nothing.
  if (GM->NUM_medal < price || NUM_soldOut[product]) {
    GM->AS_cancel->Play();
    return false;
  }
  GM->wallet->MedalSpend(price);
  SellOut(BTN_medalProduct[product], NUM_soldOut, product, kMedalShopSoldOutPref);
  // Repeated after the spending, since the smaller balance may no longer reach the prices of other
  // products.
  Check_MedalNeed();
  SpecialSupplyMission();
  return true;
}

// A shortage of coins opens the shop's offer; a shard already sold today does nothing.
bool MedalShop::BuyForCoins(int product) {
  const int price = kCoinPrices[product];
  if (GM->NUM_coin < price) {
    GM->shopMenus->Go_ShopPopup(Shortage::Coins);
    return false;
  }
  if (NUM_soldOutCoin[product]) {
    return false;
  }
  GM->wallet->CoinSpend(price);
  SellOut(BTN_coinProduct[product], NUM_soldOutCoin, product, kMedalShopCoinSoldOutPref);
  Check_CoinNeed();
  SpecialSupplyMission();
  return true;
}

void MedalShop::Get_Energy() {
  if (BuyForMedals(Product_Energy)) {
    GM->rewardPanel->Get_EnergyPopup(10);
  }
}

void MedalShop::Get_Coins() {
  if (BuyForMedals(Product_Coins)) {
    GM->rewardPanel->Get_CoinPopup(5000);
  }
}

void MedalShop::Get_Gems() {
  if (BuyForMedals(Product_Gems)) {
    GM->rewardPanel->Get_GemPopup(20);
  }
}

// The argument both picks the offer and sets the number of pieces. 1 buys the first offer at 100
// medals; any other value buys the second at 300 and grants that many pieces.
void MedalShop::Get_PlanePiece(int addPiece) {
  const bool first = addPiece == 1;
  if (BuyForMedals(first ? Product_PlanePiece1 : Product_PlanePiece2)) {
    GM->rewardPanel->Get_PlanePiece(NUM_planePiece[first ? 0 : 1], addPiece);
  }
}

void MedalShop::Get_PlaneKey() {
  if (BuyForMedals(Product_PlaneKey)) {
    GM->rewardPanel->Get_KeyPlane(10);
  }
}

void MedalShop::Get_DronePiece(int addPiece) {
  const bool first = addPiece == 1;
  if (BuyForMedals(first ? Product_DronePiece1 : Product_DronePiece2)) {
    GM->rewardPanel->Get_DronePiece(NUM_dronePiece[first ? 0 : 1], addPiece);
  }
}

void MedalShop::Get_DroneKey() {
  if (BuyForMedals(Product_DroneKey)) {
    GM->rewardPanel->Get_KeyDrone(10);
  }
}

void MedalShop::Get_CoinPlanePiece(int offer) {
  // Anything but 1 or 2 falls back to product 0. Coin fighters follow the two medal offers in the
  // array, so offer 2 costs 10000 coins and grants a piece of NUM_planePiece[4].
  const int product = offer == 1 || offer == 2 ? offer : 0;
  if (BuyForCoins(product)) {
    GM->rewardPanel->Get_PlanePiece(NUM_planePiece[2 + product], 1);
  }
}

void MedalShop::Get_CoinDronePiece(int offer) {
  // Drones are products 3 to 5, while their crafts start at index 2 of their own array. Offer 5
  // therefore pays the last price and reads NUM_dronePiece[2 + 5 - 3], which is index 4.
  const int product = offer == 4 || offer == 5 ? offer : 3;
  if (BuyForCoins(product)) {
    GM->rewardPanel->Get_DronePiece(NUM_dronePiece[2 + product - 3], 1);
  }
}

// Depends on the layout: the list is looked for two levels above the free button. Null when no
// scroll view is there, so callers test the result.
ScrollView* MedalShop::FreeEnergyList() const {
  return OBJ_FirstBuyMedalBtn->Parent()->Parent()->TryGet<ScrollView>();
}

void MedalShop::Get_EnergyFree() {
  if (kMedalShopFirstBuyPref.Get() != 0) {
    return;
  }
  GM->rewardPanel->Get_EnergyPopup(kFreeEnergy);
  kMedalShopFirstBuyPref.Set(1);
  OBJ_FirstBuyMedalBtn->Hide();
  if (ScrollView* list = FreeEnergyList()) {
    // Undoes the lock of OfferFreeEnergyOnTop; without this the list could not be scrolled after
    // the energy is taken.
    list->SetEnabled(true);
  }
  SpecialSupplyMission();
}

void MedalShop::OfferFreeEnergyOnTop() {
  const bool offered = kMedalShopFirstBuyPref.Get() == 0;
  OBJ_FirstBuyMedalBtn->SetActive(offered);
  if (ScrollView* list = FreeEnergyList(); list != nullptr && offered) {
    list->SetPosition(1);
    // Scrolling stays off so that the offer cannot leave the view before it is taken.
    list->SetEnabled(false);
  }
}

void MedalShop::PieceRandom() {
  // Up to and including stage 30 the two medal offers draw from a range of 4 instead of all
  // crafts. The coin offers below always use the full range.
  const int early = GM->NUM_lastClearLevel <= kEarlyCraftsUntilStage ? 4 : kCraftCount;
  NUM_planePiece[0] = Random::Int(0, early);
  NUM_planePiece[1] = Random::Int(0, early);
  NUM_dronePiece[0] = Random::Int(0, early);
  NUM_dronePiece[1] = Random::Int(0, early);
  for (int offer = 2; offer < 5; ++offer) {
    NUM_planePiece[offer] = Random::Int(0, kCraftCount);
  }
  for (int offer = 2; offer < 5; ++offer) {
    NUM_dronePiece[offer] = Random::Int(0, kCraftCount);
  }
  for (int offer = 0; offer < 5; ++offer) {
    kMedalShopPlanePiecePref[offer + 1].Set(NUM_planePiece[offer]);
    kMedalShopDronePiecePref[offer + 1].Set(NUM_dronePiece[offer]);
  }
  ShowPictures();
}

void MedalShop::MedalShop_Reset() {
  PieceRandom();
  // The lists in memory and the stored numbers are cleared together; otherwise the next start
  // would bring the sold-out marks back.
  NUM_soldOut = {};
  NUM_soldOutCoin = {};
  kMedalShopSoldOutPref.Set(0);
  kMedalShopCoinSoldOutPref.Set(0);
  ShowSoldOut();
  Check_MedalNeed();
  Check_CoinNeed();
  GM->OBJ_Alarm[Alarm_MedalShop]->Show();
}

void MedalShop::MedalShopReset_Gme() {
  if (GM->NUM_gem < kRefreshGems) {
    GM->shopMenus->Go_ShopPopup(Shortage::Gems);
    return;
  }
  GM->AS_ShieldOff->Play();
  GM->wallet->GemSpend(kRefreshGems);
  MedalShop_Reset();
}

void MedalShop::StartTimer() {
  RestartRoutine(&MedalShop::MedalTimer);
}

// Until the next midnight of the device, which is when the daily refresh comes.
Routine MedalShop::MedalTimer() {
  using enum GameState;
  // The countdown ends by itself once the player leaves these screens, so StartTimer has to be
  // called again on return.
  while (GM->GS == ShopMenu || GM->GS == MedalShop || GM->GS == MedalShop_sMission ||
         GM->GS == MedalShop_Weekly) {
    const DateTime now = Outside().clock->Now();
    // Seconds to the start of tomorrow. At 22:58:30 that is 3690, which gives 1 hour, 61 % 60 = 1
    // minute and 30 seconds: 01:01:30.
    const std::int64_t left = now.Date().AddDays(1) - now;
    TXT_medalTimer->SetText(
        fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
    co_await WaitForSeconds(1);
  }
}
