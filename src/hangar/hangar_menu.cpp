#include "hangar/hangar_menu.h"

REGISTER_COMPONENT(HangarMenu);

void HangarMenu::Bind(Binder& bind) {
  OPERATIONS(&HangarMenu::Go_UpgradeMunu, &HangarMenu::Go_UpgradeNotLobby);
}

void HangarMenu::Go_UpgradeMunu() {}

void HangarMenu::Go_UpgradeNotLobby() {}

void HangarMenu::Back_UpgradeToMap() {}

void HangarMenu::Close_UpgradeMenuFromMode() {}

void HangarMenu::Close_UpgradeMenuFromWeekly() {}

void HangarMenu::LeaveTab() {}
