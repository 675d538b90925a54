#include "hangar/supply_gacha.h"

REGISTER_COMPONENT(SupplyGacha);

void SupplyGacha::Bind(Binder&) {}

void SupplyGacha::SupplyPieceCheck() {}

void SupplyGacha::Close_SupplyShuffle() {}
