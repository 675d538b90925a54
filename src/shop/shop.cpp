/*
 * Shows the shop's limited offers and hands out their goods. What was bought, claimed or started
 * is kept in prefs, and icons, labels and buttons are redrawn from them, so a grant records itself
 * before its display is refreshed. The Buy_ methods grant as soon as they are called and ask no
 * question about payment, which the caller must have settled. The time deal adds a routine that
 * rewrites its countdown every second and moves the stored state from running to expired.
 */
#include "shop/shop.h"

#include <algorithm>
#include <cstdint>

#include "core/craft.h"
#include "core/energy.h"
#include "core/game_mnger.h"
#include "core/popup.h"
#include "core/reward_panel.h"
#include "core/wallet.h"
#include "hangar/ability_manager.h"
#include "hangar/hangar_prefs.h"
#include "online/social_mnger.h"
#include "platform/services/services.h"
#include "rewards/event_manager.h"
#include "settings/localizing_mnger.h"
#include "shop/admob_ad_manager.h"
#include "shop/growth_pack.h"
#include "shop/shop_menus.h"
#include "shop/shop_prefs.h"

REGISTER_COMPONENT(Shop);

namespace {

// These amounts feed both the wallet calls in Get_FirstBuyReward and the slots in
// Get_FirstBuyRewardPopup, so a change here keeps what is paid and what is shown equal.
constexpr int kFirstBuyGems = 200;
constexpr int kFirstBuyCoins = 50000;
constexpr int kFirstBuyEnergy = 200;
// Paid twice, once as plane keys and once as drone keys, so 20 keys in all.
constexpr int kFirstBuyKeys = 10;
constexpr int kFirstBuyStones = 5;

DateTime Now() {
  return Outside().clock->Now();
}

}  // namespace

void Shop::Bind(Binder& bind) {
  BIND(OBJ_StonePackageShopMenu, OBJ_ChristmasPackage, OBJ_NewYearPackage, OBJ_HalloweenPackage,
       OBJ_firstBuyIcon, firstBuyMarks_, OBJ_firstBuyReward, firstBuyClaim_, firstBuyHint_,
       OBJ_StonePackageMenu, BTN_BuyStonePackage, OBJ_CustomPackageMenu, OBJ_CustomPackageSelect,
       BTN_BuyCustomPackage, customPickers_, OBJ_SelectedPiece, selectedPieceImage_,
       OBJ_TimedealMenu, OBJ_TimedealIcon, Txt_TimedealTimer, Txt_TimedealIconTimer);
  OPERATIONS(&Shop::Go_FirstBuyReward, &Shop::Get_FirstBuyReward, &Shop::Go_ShopMenu,
             &Shop::Close_FirstBuyReward, &Shop::Go_StonePackageMenu, &Shop::Close_StonePackageMenu,
             &Shop::Go_CustomPackageMenu, &Shop::Close_CustomPackageMenu,
             &Shop::Go_CustomPackageSelect, &Shop::Close_CustomPackageSelect,
             &Shop::Select_CustomPackagePiece, &Shop::Go_TimeDeal, &Shop::Close_TimeDeal);
}

// A claimed reward removes the icon; until then its marks depend on whether a purchase has been
// counted. A running time deal gets its countdown back and reopens its popup, unless the growth
// pack's popup is already up.
void Shop::ShowPurchases() {
  if (kFirstBuyRewardPref.Get() > 0) {
    OBJ_firstBuyIcon->Hide();
  } else {
    ShowFirstBuyMarks(kPayUserPref.Get() > 0);
  }
  Check_TimeDeal();
  if (kTimedealPref.Get() == TimeDeal_Running && !GM->OK_ShopGrowthPackPopup) {
    Go_TimeDeal();
  }
}

// Each pack needs both its event flag and an unset pref. The Buy_ methods set the pref to 1, which
// keeps a bought pack hidden on later calls.
void Shop::ShowEventPacks() {
  const EventManager& events = *GM->eventManager;
  OBJ_ChristmasPackage->SetActive(events.OK_Christmas && kChristmasPackPref.Get() == 0);
  OBJ_NewYearPackage->SetActive(events.OK_NewYear && kNewYearPackPref.Get() == 0);
  OBJ_HalloweenPackage->SetActive(events.OK_Halloween && kHalloweenPackPref.Get() == 0);
}

void Shop::ShowFirstBuyMarks(bool shown) {
  firstBuyMarks_->SetActive(shown);
}

void Shop::Go_FirstBuyReward() {
  GM->AS_click->Play();
  GM->OK_ShopResultPopup = true;
  GM->wallet->ShowPlusButtons(false);
  // A zero count is rebuilt from the individual purchase counters, so a save that holds purchases
  // but no total still qualifies for the reward.
  if (kPayUserPref.Get() == 0) {
    // Counts from a save may be as large as a count goes: their sum may not be.
    std::int64_t bought = kBuyLimited1Pref.Count();
    for (int pack = 1; pack <= 5; ++pack) {
      bought += kBuyGemPref[pack].Count();
    }
    for (int package = 0; package < 3; ++package) {
      bought += RemainingPref(kCustomRemainingPref, package).Count();
    }
    std::int64_t crafts = 0;
    for (int number = 6; number <= 8; ++number) {
      crafts += kPlayerUnlockPref[number].Count() + kDroneUnlockPref[number].Count();
    }
    // Unlocked crafts 6 to 8 add one in total, however many there are. Two gem packs, one custom
    // package and three such crafts give 2 + 1 + 1 = 4.
    bought += crafts > 0 ? 1 : 0;
    if (bought > 0) {
      kPayUserPref.Set(static_cast<int>(std::min<std::int64_t>(bought, Pref<int>::kLargestCount)));
    }
  }
  // Read again after the recount, so that a total found just now enables the claim button in the
  // same call.
  const bool paying = kPayUserPref.Get() > 0;
  firstBuyHint_->SetActive(!paying);
  firstBuyClaim_->SetInteractable(paying && kFirstBuyRewardPref.Get() == 0);
  DropIn(OBJ_firstBuyReward);
}

// The stored claim makes a second call do nothing. Whether the player has bought something is not
// checked here: that condition sits in the claim button, which Go_FirstBuyReward enables.
void Shop::Get_FirstBuyReward() {
  if (kFirstBuyRewardPref.Get() != 0) {
    return;
  }
  GM->wallet->GemEarnedCounting(kFirstBuyGems);
  GM->wallet->CoinEarnedCounting(kFirstBuyCoins);
  GM->energy->Start_EnergyCounting(kFirstBuyEnergy);
  GM->wallet->AddPlaneKeys(kFirstBuyKeys);
  GM->wallet->AddDroneKeys(kFirstBuyKeys);
  GM->wallet->AddStones(kFirstBuyStones);
  GM->abilityManager->Check_AbilityAllBtn();
  kFirstBuyRewardPref.Set(1);
  OBJ_firstBuyIcon->Hide();
  // Closing the result popup also puts the first-purchase popup away, so it has to come before the
  // slots of the new reward are shown.
  GM->rewardPanel->Close_ShopResultPopup();
  Get_FirstBuyRewardPopup();
  GM->adMnger->is_AdRemove = true;
  GM->adMnger->HideBanner();
  GM->social->Event_inAppDate(InAppType_FirstBuyReward);
}

// Fills the panel's slots and credits nothing; the goods were added by Get_FirstBuyReward.
void Shop::Get_FirstBuyRewardPopup() {
  RewardPanel& panel = *GM->rewardPanel;
  panel.ShowSlot(RewardSlot_Gem, kFirstBuyGems);
  panel.ShowSlot(RewardSlot_Coin, kFirstBuyCoins);
  panel.ShowSlot(RewardSlot_Energy, kFirstBuyEnergy);
  panel.ShowSlot(RewardSlot_PlaneKey, kFirstBuyKeys);
  panel.ShowSlot(RewardSlot_DroneKey, kFirstBuyKeys);
  panel.ShowSlot(RewardSlot_Stone, kFirstBuyStones);
}

void Shop::HideFirstBuyReward() {
  OBJ_firstBuyReward->Hide();
}

// As the reward panel closes, which also puts this popup away.
void Shop::Close_FirstBuyReward() {
  GM->rewardPanel->Close_ShopResultPopup();
}

void Shop::Go_ShopMenu() {
  GM->OK_ShopResultPopup = false;
  OBJ_firstBuyReward->Hide();
  // Go_Shop keeps the page that was last open and returns early when the shop is already up, so
  // the gem page is asked for separately.
  GM->shopMenus->Go_Shop();
  GM->shopMenus->Go_ShopGem();
}

// The count runs upwards, although the prefs behind it are named "Remaining". With a limit of 3,
// one grant reads "1/3", and the third grant hides the button.
void Shop::ShowPackageLabel(Object* button, int count, int limit) {
  button->SetActive(count < limit);
  button->Find("label")->Get<Label>()->SetText(
      fmt::format("{} {}/{}", GM->LocalMng->STR_ShopCustom, count, limit));
}

void Shop::Go_StonePackageMenu() {
  GM->AS_click->Play();
  GM->OK_CustomPopup = true;
  Check_StonePackRemaining();
  DropIn(OBJ_StonePackageMenu);
}

// Both package menus share OK_CustomPopup, so one method clears the flag and hides whichever is
// open.
void Shop::Close_StonePackageMenu() {
  Close_CustomPackageMenu();
}

void Shop::Check_StonePackRemaining() {
  for (int package = 0; package < 3; ++package) {
    ShowPackageLabel(BTN_BuyStonePackage[package]->object,
                     RemainingPref(kStoneRemainingPref, package).Count(),
                     kStonePackages[package].limit);
  }
}

// Package 1, for example, counts one grant and passes 35 stones and 50000 coins to the panel. An
// index outside 0 to 2 touches no counter and passes zeros. The count is raised before
// Check_StonePackRemaining, which draws the labels from it.
void Shop::Buy_StonePackage(int stone) {
  int stones = 0;
  int coins = 0;
  if (stone >= 0 && stone < 3) {
    RemainingPref(kStoneRemainingPref, stone).Add(1);
    stones = kStonePackages[stone].stones;
    coins = kStonePackages[stone].coins;
  }
  GM->rewardPanel->Get_StonePackPopup(stones, coins);
  GM->abilityManager->Check_AbilityAllBtn();
  Check_StonePackRemaining();
  GM->abilityManager->Close_AbilityInfo();
  Close_StonePackageMenu();
}

void Shop::Go_CustomPackageMenu() {
  GM->AS_click->Play();
  GM->OK_CustomPopup = true;
  Check_CustomRemaining();
  DropIn(OBJ_CustomPackageMenu);
}

void Shop::Close_CustomPackageMenu() {
  GM->OK_CustomPopup = false;
  OBJ_CustomPackageMenu->Hide();
  OBJ_StonePackageMenu->Hide();
}

void Shop::Check_CustomRemaining() {
  for (int package = 0; package < 3; ++package) {
    const int count = RemainingPref(kCustomRemainingPref, package).Count();
    const int limit = kCustomPackages[package].limit;
    ShowPackageLabel(BTN_BuyCustomPackage[package]->object, count, limit);
    // At the limit the picker is locked as well as the buy button hidden, so no piece can be
    // chosen for a package that is used up.
    customPickers_[package]->SetInteractable(count < limit);
  }
}

void Shop::Go_CustomPackageSelect(int CustomPackage) {
  // The value indexes arrays of three in Select_CustomPackagePiece, so it is forced into range
  // here: 5 becomes 2.
  NUM_CustomPackage = std::clamp(CustomPackage, 0, 2);
  GM->OK_CustomSelectPopup = true;
  DropIn(OBJ_CustomPackageSelect);
}

void Shop::Close_CustomPackageSelect() {
  GM->OK_CustomSelectPopup = false;
  OBJ_CustomPackageSelect->Hide();
}

// Num carries both kind and index: 4 is fighter 4, while 32 is drone 2, since 32 - 30 = 2. The raw
// number is stored and Buy_CustomPackage decodes it the same way, so the two must change together.
// Closing the selection leaves NUM_CustomPackage as it was, which the lines after it rely on.
void Shop::Select_CustomPackagePiece(int Num) {
  NUM_CustomPackagePiece[NUM_CustomPackage] = Num;
  Close_CustomPackageSelect();
  OBJ_SelectedPiece[NUM_CustomPackage]->Show();
  const bool fighter = Num < kDronePieceBase;
  const int index = std::clamp(fighter ? Num : Num - kDronePieceBase, 0, kCraftCount - 1);
  selectedPieceImage_[NUM_CustomPackage]->sprite =
      fighter ? IMG_AirplanePiece(index) : IMG_DronePiece(index);
  BTN_BuyCustomPackage[NUM_CustomPackage]->SetInteractable(true);
}

// Any value but 1 or 2 means package 0. Package 1 with a stored choice of 32 adds 100 pieces of
// drone 2 to the wallet and passes 600 gems to the panel.
void Shop::Buy_CustomPackage(int custom) {
  const int package = custom == 1 || custom == 2 ? custom : 0;
  const PackageGrant& grant = kCustomPackages[package];
  const int chosen = NUM_CustomPackagePiece[package];
  const bool fighter = chosen < kDronePieceBase;
  const int index = std::clamp(fighter ? chosen : chosen - kDronePieceBase, 0, kCraftCount - 1);
  if (fighter) {
    GM->wallet->AddPlanePieces(index, grant.pieces);
  } else {
    GM->wallet->AddDronePieces(index, grant.pieces);
  }
  GM->rewardPanel->Get_CustomPackagePopup(grant.gems, grant.pieces, index, fighter);
  // The shown choice is cleared and the button locked, so a further purchase of this package needs
  // a new pick.
  OBJ_SelectedPiece[package]->Hide();
  BTN_BuyCustomPackage[package]->SetInteractable(false);
  RemainingPref(kCustomRemainingPref, package).Add(1);
  Check_CustomRemaining();
}

// Leaves at once unless the deal was never started, so repeated calls cannot restart or extend it.
void Shop::Start_TimeDeal() {
  if (kTimedealPref.Get() != TimeDeal_Never) {
    return;
  }
  kTimedealPref.Set(TimeDeal_Running);
  // The start must be stored before the routine runs, because the routine reads its end time from
  // this pref.
  kTimedealTimePref.Set(Now().Format());
  RestartRoutine(&Shop::Check_TimeDealTimer);
  Go_TimeDeal();
  GM->social->Event_BugReport(BugType_Notice, "타임특가_노출");
}

void Shop::Check_TimeDeal() {
  if (kTimedealPref.Get() == TimeDeal_Running) {
    RestartRoutine(&Shop::Check_TimeDealTimer);
  }
}

// The icon group is hidden while the deal is open; Close_TimeDeal brings it back.
void Shop::Go_TimeDeal() {
  GM->AS_click->Play();
  GM->OK_ShopTimeDeal = true;
  GM->OBJ_IconGroup->Hide();
  DropIn(OBJ_TimedealMenu);
}

void Shop::Close_TimeDeal() {
  GM->OK_ShopTimeDeal = false;
  OBJ_TimedealMenu->Hide();
  GM->OBJ_IconGroup->Show();
}

// On the device clock, from the start stored with the deal. An unreadable start ends it at once.
Routine Shop::Check_TimeDealTimer() {
  OBJ_TimedealIcon->Show();
  if (const auto stored = DateTime::Parse(kTimedealTimePref.Get())) {
    StartDate = *stored;
  }
  const DateTime end = StartDate.AddHours(kTimeDealHours);
  while (true) {
    // Seconds to the end, held at zero for display. A deal started at 09:00:00 ends at 21:00:00,
    // so at 20:58:30 there are 90 left and the text reads 00:01:30.
    const std::int64_t left = end - Now();
    const std::string text = fmt::format(
        " {:02}:{:02}:{:02}", std::max<std::int64_t>(left, 0) / 3600,
        std::max<std::int64_t>(left, 0) / 60 % 60, std::max<std::int64_t>(left, 0) % 60);
    Txt_TimedealTimer->SetText(text);
    Txt_TimedealIconTimer->SetText(text);
    if (left <= 0) {
      kTimedealPref.Set(TimeDeal_Expired);
      Close_TimeDeal();
      OBJ_TimedealIcon->Hide();
      co_return;
    }
    // The countdown stops for gameplay but the state stays running. Check_TimeDeal can resume it
    // later, and the time played still counts because the end comes from the stored start.
    if (GM->GS == GameState::Gameplay) {
      co_return;
    }
    co_await WaitForSeconds(1);
  }
}

void Shop::Buy_TimeDeal() {
  GM->rewardPanel->Get_GemPopup(kTimeDealGems);
  kTimedealPref.Set(TimeDeal_Granted);
  Close_TimeDeal();
  OBJ_TimedealIcon->Hide();
  // Without this the routine would go on ticking and later overwrite the granted state with the
  // expired one.
  StopRoutine(&Shop::Check_TimeDealTimer);
  GM->social->Event_inAppDate(InAppType_TimeDeal);
}

void Shop::Buy_ChristmasPack() {
  // The popup is raised first and the stone slot added to it afterwards. As with the other stone
  // grants, the ability buttons are rechecked once the stones are in.
  GM->rewardPanel->Get_RewardPopup(600, 100000);
  GM->wallet->AddStones(10);
  GM->rewardPanel->ShowSlot(RewardSlot_Stone, 10);
  GM->abilityManager->Check_AbilityAllBtn();
  kChristmasPackPref.Set(1);
  GM->social->Event_inAppDate(InAppType_ChristmasPack);
  OBJ_ChristmasPackage->Hide();
}

void Shop::Buy_NewYearPack() {
  GM->rewardPanel->Get_RewardPopup(600, 100000);
  // The medals are credited to the wallet directly, and the slot only displays them.
  GM->wallet->MedalEarned(2000);
  GM->rewardPanel->ShowSlot(RewardSlot_Medal, 2000);
  kNewYearPackPref.Set(1);
  GM->social->Event_inAppDate(InAppType_NewYearPack);
  OBJ_NewYearPackage->Hide();
}

void Shop::Buy_HalloweenPack() {
  GM->rewardPanel->Get_RewardPopup(600, 100000);
  // The pref keeps ShowEventPacks from offering the pack again; hiding the object covers the menu
  // that is open now.
  kHalloweenPackPref.Set(1);
  OBJ_HalloweenPackage->Hide();
}
