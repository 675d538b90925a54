#include "shop/hero_packs.h"

REGISTER_COMPONENT(HeroPacks);

void HeroPacks::Bind(Binder&) {}

void HeroPacks::Go_ShopHero() {}

void HeroPacks::Close_ShopHero() {}

void HeroPacks::Start_HeroPackTime() {}

void HeroPacks::Stop_HeroPackTime() {}

void HeroPacks::Check_HeroPackIcon() {}
