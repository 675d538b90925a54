#pragma once

#include "platform/platform.h"

// The exchange of keys for pieces.
class SupplyExchange : public Component {
 public:
  // Redraws the key counters and their marks.
  void ShowKeys();

  void Close_ShopSupplySelect();
  void Close_SpecialSupplyChoice();

  void Bind(Binder& bind) override;
};
