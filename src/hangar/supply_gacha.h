#pragma once

#include "platform/platform.h"

// The supply boxes.
class SupplyGacha : public Component {
 public:
  void SupplyPieceCheck();
  void Close_SupplyShuffle();

  void Bind(Binder& bind) override;
};
