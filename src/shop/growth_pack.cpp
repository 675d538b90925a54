#include "shop/growth_pack.h"

REGISTER_COMPONENT(GrowthPack);

void GrowthPack::Bind(Binder&) {}

void GrowthPack::NoteFirstClear(int) {}

void GrowthPack::HideMenu() {}

void GrowthPack::Close_ShopGrowthPack() {}
