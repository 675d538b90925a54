#pragma once

#include "platform/platform.h"

// The ways into and out of the hangar.
class HangarMenu : public Component {
 public:
  void Go_UpgradeMunu();
  void Go_UpgradeNotLobby();
  void Back_UpgradeToMap();
  void Close_UpgradeMenuFromMode();
  void Close_UpgradeMenuFromWeekly();

  // When another tab opens: shows the equipped craft again and the tab's badge, and ends effects.
  void LeaveTab();

  void Bind(Binder& bind) override;
};
