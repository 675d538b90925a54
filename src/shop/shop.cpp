#include "shop/shop.h"

REGISTER_COMPONENT(Shop);

void Shop::Bind(Binder&) {}

void Shop::Check_TimeDeal() {}

void Shop::Close_TimeDeal() {}

void Shop::Close_CustomPackageMenu() {}

void Shop::Close_CustomPackageSelect() {}

void Shop::HideFirstBuyReward() {}
