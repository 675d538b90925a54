#pragma once

#include "platform/platform.h"

enum class Shortage { Coins, Gems };

// The shop tab with its gem and supply pages and the medal shop, which the side modes also open
// over their menus, and the popups that lead into the shop when coins, gems or shards are short.
class ShopMenus : public Component {
 public:
  void Go_Shop();
  void Go_ShopGem();
  void Go_ShopSupply();

  void Go_MedalShop();
  void Close_MedalShop();
  void Go_MedalShopDailyMission();

  // The cannot-pay popup, with its message.
  void Go_ShopPopup(Shortage shortage);
  // Beside the shop, the way to the first stage whose record is below recordBelow: the hangar's
  // coins are earned again on Normal, its gems on Hard.
  void OfferRewardStage(int recordBelow);
  void Go_ShopPopupMain();
  void Go_SupplyShopPopup();
  void Close_ShopPopup();
  void Go_ShopFromPopup();
  void Go_SupplyShopFromPopup();

  // At the start: the edition's marks, and the offers that have been bought already.
  void ShowPurchases();

  void Bind(Binder& bind) override;

  Ref<Object> OBJ_ShopMenu;
  Ref<Object> OBJ_ShopMenu_Gem;
  Ref<Object> OBJ_ShopMenu_Supply;
  Ref<Object> OBJ_MedalShopMenu;

 private:
  void ShowPopup(Object* popup);
  void ShowTabBadges(bool gem, bool supply);
  void ScrollTo(Object* tab, float position);

  Ref<Object> shopTabs_;
  Ref<Label> shopTitle_;
  Ref<Object> OBJ_ShopMenuPopup;
  Ref<Label> shortageMessage_;
  Ref<Object> shopWay_;
  Ref<Object> stageWay_;
  Ref<Object> OBJ_SupplyShopMenuPopup;
  Ref<Label> supplyHint_;
  Ref<Object> gemTabOn_;
  Ref<Object> supplyTabOn_;
  Ref<Object> medalTabOn_;
  Ref<Object> gemTabBadge_;
  Ref<Object> supplyTabBadge_;
};
