#pragma once

#include "platform/platform.h"

// The trusted clock and the daily reset.
class DailyReward : public Component {
 public:
  void GetNetworkTime();
  void ReCheckTime();
  void Check_EnergyCharging();
  void RaidDealyTimer_start();

  void Bind(Binder& bind) override;

  bool OK_ServerTime = true;
};
