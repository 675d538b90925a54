#include "shop/shop_menus.h"

REGISTER_COMPONENT(ShopMenus);

void ShopMenus::Bind(Binder& bind) {
  OPERATIONS(&ShopMenus::Go_Shop, &ShopMenus::Go_MedalShop);
}

void ShopMenus::Go_Shop() {}

void ShopMenus::Go_ShopPopup(Shortage) {}

void ShopMenus::Close_ShopPopup() {}

void ShopMenus::Close_MedalShop() {}

void ShopMenus::Go_MedalShop() {}

void ShopMenus::ShowPurchases() {}
