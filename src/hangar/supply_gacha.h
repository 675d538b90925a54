#pragma once

#include "platform/platform.h"

// The supply boxes.
class SupplyGacha : public Component {
 public:
  void SupplyPieceCheck();
  void Close_SupplyShuffle();

  void Go_SupplyShuffle1_Free();
  void Go_SupplyShuffle5_Free();
  void Go_SupplyShuffleDrone1_Free();
  void Go_SupplyShuffleDrone5_Free();

  void Bind(Binder& bind) override;
};
