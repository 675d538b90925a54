/*
 * Grants paid gem packs and keeps the shop's badges and special packs in step with the stored
 * purchases. The purchase counts decide both the doubling in Buy_Gem and the badges in
 * ShowPurchases, so the two agree after a restart.
 */
#include "shop/gem_packs.h"

#include <algorithm>

#include "core/game_mnger.h"
#include "core/reward_panel.h"
#include "online/social_mnger.h"
#include "platform/services/services.h"
#include "shop/shop_prefs.h"

REGISTER_COMPONENT(GemPacks);

int GemPacks::PackOf(int gem) {
  // 420 stands at index 2 and so is pack 3.
  const auto* found = std::ranges::find(kPackGems, gem);
  return found == kPackGems.end() ? 0 : static_cast<int>(found - kPackGems.begin()) + 1;
}

void GemPacks::Bind(Binder& bind) {
  BIND(doubleBadges_, obj_EventEndNoti, OBJ_ShopSpecial_pack, OBJ_ShopSpecial_pack1);
}

void GemPacks::ShowPurchases() {
  for (int pack = 1; pack <= kDoubledPacks; ++pack) {
    if (kBuyGemPref[pack].Count() > 0) {
      doubleBadges_[pack - 1]->Hide();
    }
  }
  OBJ_ShopSpecial_pack->SetActive(kBuyLimited1Pref.Get() <= 0);
  OBJ_ShopSpecial_pack1->SetActive(kBuySpecialPack1Pref.Get() <= 0);
}

void GemPacks::Buy_Gem(int gem) {
  const int pack = PackOf(gem);
  int amount = gem;
  // The count is read before the Add below, so only a first purchase doubles: 1100 is pack 4 and
  // pays 2200, while 4800 is pack 6 and stays 4800.
  if (is_FirstBuyGemReward && pack >= 1 && pack <= kDoubledPacks &&
      kBuyGemPref[pack].Count() == 0) {
    amount *= 2;
    doubleBadges_[pack - 1]->Hide();
  }
  if (pack > 0) {
    kBuyGemPref[pack].Add(1);
  }
  GM->OBJ_LoadingMenu->Hide();
  GM->rewardPanel->Get_GemPopup(amount);
  GM->social->Event_inAppDate(InAppType_Gem);
}

void GemPacks::CheckGemRewardStatus() {
  // Only the dates are compared, so the offer holds through the whole of its last day.
  if (Outside().clock->Now().Date() > deadline.Date() && is_FirstBuyGemReward) {
    is_FirstBuyGemReward = false;
    for (Object* badge : doubleBadges_) {
      badge->Hide();
    }
    obj_EventEndNoti->Hide();
  }
}

// The network was asked before payment, so a delivered pack is always granted.
void GemPacks::Buy_Limited1() {
  GM->OBJ_LoadingMenu->Hide();
  GM->rewardPanel->Get_RewardPopup(400, 100000);
  OBJ_ShopSpecial_pack->Hide();
  // ShowPurchases reads this and keeps the pack hidden from then on.
  kBuyLimited1Pref.Set(1);
  GM->social->Event_inAppDate(InAppType_SpecialPack);
}

void GemPacks::Buy_SpecialPack1() {
  GM->OBJ_LoadingMenu->Hide();
  GM->rewardPanel->Get_RewardPopup(200, 50000);
  OBJ_ShopSpecial_pack1->Hide();
  kBuySpecialPack1Pref.Set(1);
  GM->social->Event_inAppDate(InAppType_SpecialPack);
}
