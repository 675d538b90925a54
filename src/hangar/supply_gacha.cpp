#include "hangar/supply_gacha.h"

REGISTER_COMPONENT(SupplyGacha);

void SupplyGacha::Bind(Binder&) {}

void SupplyGacha::SupplyPieceCheck() {}

void SupplyGacha::Close_SupplyShuffle() {}

void SupplyGacha::Go_SupplyShuffle1_Free() {}

void SupplyGacha::Go_SupplyShuffle5_Free() {}

void SupplyGacha::Go_SupplyShuffleDrone1_Free() {}

void SupplyGacha::Go_SupplyShuffleDrone5_Free() {}
