#include "shop/premium.h"

REGISTER_COMPONENT(Premium);

void Premium::Bind(Binder&) {}

void Premium::Buy_Premium(int) {}

void Premium::Start_PremiumRealTime() {}

void Premium::Close_ShopPremium() {}

void Premium::Stop_PremiumRealTime() {}

void Premium::Check_PremiumDay() {}

void Premium::Go_ShopPremium() {}
