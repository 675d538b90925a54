#pragma once

#include "platform/platform.h"

// The shop's offers.
class Shop : public Component {
 public:
  void Check_TimeDeal();
  void Close_TimeDeal();
  void Close_CustomPackageMenu();
  void Close_CustomPackageSelect();
  void HideFirstBuyReward();

  void Bind(Binder& bind) override;
};
