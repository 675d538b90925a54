/*
 * Carries a purchase from the shop's button to the goods. BuyProduct raises the loading overlay
 * and asks the store; Answered lowers it again and sorts the outcome. A delivered product goes on
 * to UnlockContent, which looks it up in the product table, has GrantContents hand it to the
 * component that pays it, and counts the purchase. Price labels are separate from this path and
 * take their text from the store's catalogue.
 */
#include "shop/in_app_store.h"

#include "core/game_mnger.h"
#include "core/notices.h"
#include "platform/services/services.h"
#include "settings/localizing_mnger.h"
#include "shop/admob_ad_manager.h"
#include "shop/gem_packs.h"
#include "shop/growth_pack.h"
#include "shop/hero_packs.h"
#include "shop/premium.h"
#include "shop/shop.h"
#include "shop/shop_prefs.h"

REGISTER_COMPONENT(InApp_Store);
REGISTER_COMPONENT(PriceTag);

void PriceTag::Bind(Binder& bind) {
  bind.Required("product", product);
}

void PriceTag::Fill() {
  if (const auto price = Outside().purchases->PriceText(product)) {
    object->Get<Label>()->SetText(*price);
  }
}

void InApp_Store::Bind(Binder& bind) {
  OPERATIONS(&InApp_Store::BuyProduct);
}

// The special packs are granted only with the network at hand, so that is asked before payment:
// whatever the store delivers is granted.
void InApp_Store::BuyProduct(const std::string& product) {
  const Product* found = FindProduct(product);
  const bool needsNetwork =
      found != nullptr && (found->grant == Grant::Limited1 || found->grant == Grant::SpecialPack1);
  if (needsNetwork && !Outside().device->IsNetworkReachable()) {
    GM->notices->Go_ConnectErrorMenu();
    return;
  }
  ShowLoadingImage();
  // The store answers through a callback, possibly after this component is gone, so the reference
  // is tested before use. The identifier is captured by value because the caller's string need not
  // live that long.
  const Ref<InApp_Store> self(this);
  Outside().purchases->Buy(product, [self, product](PurchaseOutcome outcome) {
    if (self) {
      self->Answered(product, outcome);
    }
  });
}

void InApp_Store::Answered(const std::string& product, PurchaseOutcome outcome) {
  // Lowered before the outcome is looked at, so that a cancelled or failed purchase cannot leave
  // the shop blocked.
  HideLoadingImage();
  switch (outcome) {
    case PurchaseOutcome::Delivered:
      UnlockContent(product);
      break;
    case PurchaseOutcome::Failed:
      // The store could not be reached: the connection-error popup says so in the game's words.
      GM->notices->Go_ConnectErrorMenu();
      break;
    case PurchaseOutcome::Cancelled:
      break;
  }
}

void InApp_Store::UnlockContent(const std::string& product) {
  if (const Product* found = FindProduct(product)) {
    GrantContents(*found);
  }
  // Counted outside the lookup, so an identifier that the table lacks grants nothing but still
  // counts as a purchase.
  kPayUserPref.Add(1);
  if (kFirstBuyRewardPref.Get() == 0) {
    GM->shop->ShowFirstBuyMarks(true);
  }
}

void InApp_Store::GrantContents(const Product& product) {
  // Its meaning depends on the grant: gem_02 ends in Buy_Gem(200), fighter_apollo in
  // Buy_Fighter(7). Grants without a parameter ignore it.
  const int argument = product.argument;
  switch (product.grant) {
    case Grant::Gem:
      GM->gemPacks->Buy_Gem(argument);
      break;
    case Grant::HeroPack:
      GM->heroPacks->Buy_HeroPack();
      break;
    case Grant::HeroPack2:
      GM->heroPacks->Buy_HeroPack2();
      break;
    case Grant::HeroPackS:
      GM->heroPacks->Buy_HeroPackS();
      break;
    case Grant::BeginnerPack:
      GM->heroPacks->Buy_BeginnerPack();
      break;
    case Grant::Fighter:
      GM->heroPacks->Buy_Fighter(argument);
      break;
    case Grant::Drone:
      GM->heroPacks->Buy_Drone(argument);
      break;
    case Grant::Limited1:
      GM->gemPacks->Buy_Limited1();
      break;
    case Grant::SpecialPack1:
      GM->gemPacks->Buy_SpecialPack1();
      break;
    case Grant::Premium:
      GM->premium->Buy_Premium(argument);
      break;
    case Grant::CustomPackage:
      GM->shop->Buy_CustomPackage(argument);
      break;
    case Grant::StonePackage:
      GM->shop->Buy_StonePackage(argument);
      break;
    case Grant::GrowthPack:
      GM->growthPack->Buy_GrowthPack();
      break;
    case Grant::GrowthPack2:
      GM->growthPack->Buy_GrowthPack2();
      break;
    case Grant::TimeDeal:
      GM->shop->Buy_TimeDeal();
      break;
    case Grant::ChristmasPack:
      GM->shop->Buy_ChristmasPack();
      break;
    case Grant::NewYearPack:
      GM->shop->Buy_NewYearPack();
      break;
    case Grant::HalloweenPack:
      GM->shop->Buy_HalloweenPack();
      break;
  }
}

void InApp_Store::Check_Price() {
  // The search starts one level above the main canvas, so tags on its sibling objects are refilled
  // too.
  for (PriceTag* tag : GM->OBJ_MainCanvas->Parent()->FindAll<PriceTag>()) {
    tag->Fill();
  }
}

void InApp_Store::ShowLoadingImage() {
  GM->OBJ_LoadingMenu->Show();
}

void InApp_Store::HideLoadingImage() {
  GM->OBJ_LoadingMenu->Hide();
}
