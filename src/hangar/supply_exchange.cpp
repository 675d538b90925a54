#include "hangar/supply_exchange.h"

REGISTER_COMPONENT(SupplyExchange);

void SupplyExchange::Bind(Binder&) {}

void SupplyExchange::ShowKeys() {}

void SupplyExchange::Close_ShopSupplySelect() {}

void SupplyExchange::Close_SpecialSupplyChoice() {}
