#pragma once

#include "platform/platform.h"

// The premium membership.
class Premium : public Component {
 public:
  void Buy_Premium(int day);
  void Start_PremiumRealTime();
  void Close_ShopPremium();

  void Stop_PremiumRealTime();
  void Check_PremiumDay();
  void Go_ShopPremium();

  void Bind(Binder& bind) override;
};
