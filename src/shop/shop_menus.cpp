/*
 * Switches the shop between its gem, supply and medal pages and raises the popups that send a
 * player there when something is short. The active page object is itself the memory of where the
 * player was: Go_Shop reads it, and each page method shows its own page and hides the other two.
 * GM->GS tells the shop tab from a medal shop opened over a side mode, and Close_MedalShop uses it
 * to find the way back. The popups share one flag, and leaving the coin and gem popup may start
 * the time deal.
 */
#include "shop/shop_menus.h"

#include "core/energy.h"
#include "core/game_mnger.h"
#include "core/icon_bar.h"
#include "core/lobby.h"
#include "core/popup.h"
#include "core/stage_panel.h"
#include "core/wallet.h"
#include "hangar/ability_manager.h"
#include "hangar/evolution.h"
#include "hangar/hangar_prefs.h"
#include "hangar/supply_exchange.h"
#include "hangar/supply_gacha.h"
#include "modes/mode_menus.h"
#include "rewards/random_box.h"
#include "settings/localizing_mnger.h"
#include "settings/vibration.h"
#include "shop/gem_packs.h"
#include "shop/growth_pack.h"
#include "shop/hero_packs.h"
#include "shop/medal_shop.h"
#include "shop/premium.h"
#include "shop/shop.h"

REGISTER_COMPONENT(ShopMenus);

namespace {

// Beside the refresh countdown, clear of the title.
constexpr Vec3 kMedalCounterPlace{-560, 570, 0};

// The cannot-pay popup's shop button, alone or beside the way to a stage.
constexpr float kLoneWayWidth = 640;
constexpr float kPairedWayWidth = 540;

}  // namespace

void ShopMenus::Bind(Binder& bind) {
  BIND(OBJ_ShopMenu, OBJ_ShopMenu_Gem, OBJ_ShopMenu_Supply, OBJ_MedalShopMenu, shopTabs_,
       shopTitle_, OBJ_ShopMenuPopup, shortageMessage_, shopWay_, stageWay_,
       OBJ_SupplyShopMenuPopup, supplyHint_, gemTabOn_, supplyTabOn_, medalTabOn_, gemTabBadge_,
       supplyTabBadge_);
  OPERATIONS(&ShopMenus::Go_Shop, &ShopMenus::Go_ShopGem, &ShopMenus::Go_ShopSupply,
             &ShopMenus::Go_MedalShop, &ShopMenus::Close_MedalShop,
             &ShopMenus::Go_MedalShopDailyMission, &ShopMenus::Go_ShopPopupMain,
             &ShopMenus::Close_ShopPopup, &ShopMenus::Go_ShopFromPopup,
             &ShopMenus::Go_SupplyShopPopup, &ShopMenus::Go_SupplyShopFromPopup);
}

// The shop comes after the growth pack because it reads OK_ShopGrowthPackPopup before opening the
// time deal. Called earlier, it would miss a popup raised by the growth pack's start.
void ShopMenus::ShowPurchases() {
  GM->gemPacks->ShowPurchases();
  GM->premium->ShowStart();
  GM->heroPacks->Check_HeroPackIcon();
  GM->growthPack->Start_GrowthPack();
  GM->shop->ShowPurchases();
}

// A page passes true for the other tab's badge and false for its own; the medal shop clears both.
void ShopMenus::ShowTabBadges(bool gem, bool supply) {
  gemTabBadge_->SetActive(gem);
  supplyTabBadge_->SetActive(supply);
}

// Moves the first scroll view found under the tab, where 1 is the head of the list and 0 its foot.
// A tab without one is left alone.
void ShopMenus::ScrollTo(Object* tab, float position) {
  if (const auto scroll = tab->FindAll<ScrollView>(); !scroll.empty()) {
    scroll.front()->SetPosition(position);
  }
}

void ShopMenus::Go_Shop() {
  GM->randomBox->OBJ_MainShopAlarm->Parent()->Hide();
  // Picks up the page that was last active, falling back to the gem page when none is. This runs
  // before the early return, so the plus buttons or the medal shop are refreshed even if the shop
  // is already open.
  if (OBJ_ShopMenu_Gem->IsActiveSelf()) {
    GM->wallet->ShowPlusButtons(false);
  } else if (OBJ_MedalShopMenu->IsActiveSelf()) {
    Go_MedalShop();
  } else if (!OBJ_ShopMenu_Supply->IsActiveSelf()) {
    Go_ShopGem();
  }
  if (GM->GS == GameState::ShopMenu) {
    return;
  }
  GM->lobby->Go_Lobby2();
  GM->GS = GameState::ShopMenu;
  GM->lobby->SetShown(false);
  OBJ_ShopMenu->Show();
  // The medal shop over a side mode hides the tabs and changes the title, so both are put back on
  // every real entry.
  shopTabs_->Show();
  shopTitle_->SetKeyedText("@TXT_shop[0]");
  GM->iconBar->SelectTab(IconBtn_Shop);
  GM->OBJ_IconBarMenu->Show();
  // The supply page was left out of the choice above; here it is refreshed through its own method,
  // which checks pieces and keys again.
  if (OBJ_ShopMenu_Supply->IsActiveSelf()) {
    Go_ShopSupply();
  }
  // The stone packages are offered once any of the four ability tracks has a rank. Ranks of 0, 0,
  // 1 and 0 add up to 1 and show them; all zeros hide them.
  int ranks = 0;
  for (int track = 1; track <= 4; ++track) {
    ranks += kAbilityRankPref[track].Count();
  }
  GM->shop->OBJ_StonePackageShopMenu->SetActive(ranks > 0);
  GM->shop->ShowEventPacks();
  GM->gemPacks->CheckGemRewardStatus();
}

// Changes the page and leaves GM->GS alone. Entering the shop from elsewhere is the work of
// Go_Shop, which has to be called first.
void ShopMenus::Go_ShopGem() {
  OBJ_ShopMenu_Gem->Show();
  OBJ_ShopMenu_Supply->Hide();
  OBJ_MedalShopMenu->Hide();
  gemTabOn_->Show();
  supplyTabOn_->Hide();
  medalTabOn_->Hide();
  GM->wallet->ShowPlusButtons(false);
  ShowTabBadges(false, true);
}

void ShopMenus::Go_ShopSupply() {
  OBJ_ShopMenu_Supply->Show();
  OBJ_ShopMenu_Gem->Hide();
  OBJ_MedalShopMenu->Hide();
  gemTabOn_->Hide();
  supplyTabOn_->Show();
  medalTabOn_->Hide();
  GM->wallet->ShowPlusButtons(true);
  GM->supplyGacha->SupplyPieceCheck();
  GM->supplyExchange->ShowKeys();
  ShowTabBadges(true, false);
}

void ShopMenus::Go_MedalShop() {
  using enum GameState;
  // Taken before GM->GS is overwritten, since the choice of the new state depends on it. Each of
  // the three side modes gets a medal shop state of its own, which Close_MedalShop turns back into
  // the mode. From the shop tab the state stays as it is.
  const GameState from = GM->GS;
  if (from == WeeklyBoss || from == SpecialMission || from == ChallengeMenu) {
    if (Object* menu = GM->modeMenus->MenuOf(from)) {
      menu->Hide();
    }
    GM->GS = from == WeeklyBoss       ? MedalShop_Weekly
             : from == SpecialMission ? MedalShop_sMission
                                      : MedalShop;
    GM->OBJ_IconBarMenu->Hide();
    GM->OBJ_IconBtn[IconBtn_MedalShopShortcut]->Hide();
    GM->OBJ_IconBtn[IconBtn_Back]->Show();
    // Over a side mode the medal shop stands alone, under its own name; the back button returns
    // to the mode.
    shopTabs_->Hide();
    shopTitle_->SetKeyedText("@TXT_medalShop[0]");
  }
  GM->wallet->ShowPlusButtons(false);
  OBJ_ShopMenu->Show();
  OBJ_MedalShopMenu->Show();
  OBJ_ShopMenu_Supply->Hide();
  OBJ_ShopMenu_Gem->Hide();
  gemTabOn_->Hide();
  supplyTabOn_->Hide();
  medalTabOn_->Show();
  GM->wallet->MoveMedalCounterTo(OBJ_MedalShopMenu);
  // Looked up after the counter has been moved, because the search runs beneath the medal menu.
  if (Object* counter = OBJ_MedalShopMenu->Find("medalCounter")) {
    counter->localPosition = kMedalCounterPlace;
  }
  GM->medalShop->Check_MedalNeed();
  GM->medalShop->Check_CoinNeed();
  GM->medalShop->StartTimer();
  ShowTabBadges(false, false);
  GM->OBJ_Alarm[Alarm_MedalShop]->Hide();
}

void ShopMenus::Close_MedalShop() {
  using enum GameState;
  // The reverse of the mapping in Go_MedalShop: MedalShop_Weekly gives WeeklyBoss, for example.
  // Any other state is kept.
  const GameState back = GM->GS == MedalShop_Weekly     ? WeeklyBoss
                         : GM->GS == MedalShop_sMission ? SpecialMission
                         : GM->GS == MedalShop          ? ChallengeMenu
                                                        : GM->GS;
  GM->GS = back;
  Object* menu = GM->modeMenus->MenuOf(back);
  if (menu != nullptr) {
    menu->Show();
    // The medal counter is shared between menus, so it has to go back to the mode's menu before
    // the medal page is hidden.
    GM->wallet->MoveMedalCounterTo(menu);
  }
  GM->wallet->ShowPlusButtons(true);
  OBJ_ShopMenu->Hide();
  OBJ_MedalShopMenu->Hide();
  // A mode menu keeps its own way back; only the shop tab has none.
  GM->OBJ_IconBtn[IconBtn_Back]->SetActive(menu != nullptr);
  GM->OBJ_IconBtn[IconBtn_MedalShopShortcut]->Show();
}

// Go_Shop comes first so that the state is ShopMenu by the time Go_MedalShop looks at it. The
// medal shop then opens as a page of the tab instead of over a side mode.
void ShopMenus::Go_MedalShopDailyMission() {
  Go_Shop();
  Go_MedalShop();
  GM->medalShop->OfferFreeEnergyOnTop();
}

void ShopMenus::ShowPopup(Object* popup) {
  GM->OK_shopPopup = true;
  GM->AS_cancel->Play();
  DropIn(popup);
  GM->vibration->Vibration_Button();
}

void ShopMenus::Go_ShopPopup(Shortage shortage) {
  ShowPopup(OBJ_ShopMenuPopup);
  // Resets the popup to a single centred button. OfferRewardStage must therefore be called after
  // this method, or its stage button would be hidden again.
  stageWay_->Hide();
  shopWay_->localPosition.x = 0;
  shopWay_->size.x = kLoneWayWidth;
  shortageMessage_->SetText(GM->LocalMng->STR_shop[shortage == Shortage::Coins ? 0 : 1]);
}

void ShopMenus::Go_ShopPopupMain() {
  ShowPopup(OBJ_ShopMenuPopup);
  shortageMessage_->SetText(GM->LocalMng->STR_main[2]);
}

void ShopMenus::OfferRewardStage(int recordBelow) {
  GM->Num_RewardDiffLevel = recordBelow;
  stageWay_->Show();
  // Mirrors the stage button's place about the centre: with that button at x = 300, the shop
  // button goes to -300. Both then fit side by side at the narrower width.
  shopWay_->localPosition.x = -stageWay_->localPosition.x;
  shopWay_->size.x = kPairedWayWidth;
}

void ShopMenus::Go_SupplyShopPopup() {
  ShowPopup(OBJ_SupplyShopMenuPopup);
  supplyHint_->SetKeyedText("@hangar.shards_short");
}

// Closes either popup. Turning the shop down also offers the time deal, which Start_TimeDeal
// ignores once the deal has been started.
void ShopMenus::Close_ShopPopup() {
  GM->OK_shopPopup = false;
  OBJ_ShopMenuPopup->Hide();
  OBJ_SupplyShopMenuPopup->Hide();
  stageWay_->Hide();
  GM->shop->Start_TimeDeal();
}

// The menu under the popup gives way to the shop.
void ShopMenus::Go_ShopFromPopup() {
  if (GM->GS == GameState::MapSelectMenu) {
    GM->stagePanel->OBJ_MapSelectMenu->Hide();
    GM->energy->Close_EnergyShop();
  }
  // Any state other than the lobby or the shop goes through the lobby first, so the shop opens
  // from there.
  if (GM->GS != GameState::Lobby && GM->GS != GameState::ShopMenu) {
    GM->lobby->Go_Lobby();
  }
  GM->evolution->Close_EvolveInfoMenu();
  GM->supplyGacha->Close_SupplyShuffle();
  GM->OK_fromMapSelect = false;
  GM->OK_shopPopup = false;
  OBJ_ShopMenuPopup->Hide();
  Go_Shop();
  // Go_Shop alone would return to the last page, which may be supply or medals.
  Go_ShopGem();
  GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  GM->OBJ_IconBarMenu->Show();
  // The scroll position is set after the page is shown, and the time deal started last so that its
  // popup opens over the shop.
  ScrollTo(OBJ_ShopMenu_Gem, 0);
  GM->shop->Start_TimeDeal();
}

// The scroll target is worked out before Go_Lobby is called, because it depends on the state in
// which the popup was opened. With OK_dronMenu set it is 0, except in the daily mission menu,
// where it is 1 regardless.
void ShopMenus::Go_SupplyShopFromPopup() {
  // The drone box lies at the foot of the list, the fighter box at its head: show the one wanted.
  const float position = GM->GS != GameState::DailyMissionMenu && GM->OK_dronMenu ? 0.0f : 1.0f;
  GM->evolution->Close_EvolveInfoMenu();
  if (GM->GS != GameState::Lobby && GM->GS != GameState::ShopMenu) {
    GM->lobby->Go_Lobby();
  }
  GM->OK_fromMapSelect = false;
  GM->OK_shopPopup = false;
  Go_Shop();
  Go_ShopSupply();
  OBJ_SupplyShopMenuPopup->Hide();
  GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  GM->OBJ_IconBarMenu->Show();
  ScrollTo(OBJ_ShopMenu_Supply, position);
}
