#pragma once

#include "platform/platform.h"

enum class Shortage { Coins, Gems };

// Opens and closes the shop's menus.
class ShopMenus : public Component {
 public:
  void Go_Shop();

  // The cannot-pay popup, with its message.
  void Go_ShopPopup(Shortage shortage);

  void Close_ShopPopup();
  void Close_MedalShop();
  void Go_MedalShop();

  // At the start: the edition's marks, and the offers that have been bought already.
  void ShowPurchases();

  void Bind(Binder& bind) override;
};
