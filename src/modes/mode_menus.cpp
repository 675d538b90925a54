#include "modes/mode_menus.h"

REGISTER_COMPONENT(ModeMenus);

void ModeMenus::Bind(Binder& bind) {
  OPERATIONS(&ModeMenus::Go_ChallengeMode, &ModeMenus::Go_SpecialMission, &ModeMenus::Go_WeeklyBoss,
             &ModeMenus::Go_RaidMenu);
}

void ModeMenus::Go_ChallengeMode() {}

void ModeMenus::Close_ChallengeMapSelect() {}

void ModeMenus::Go_SpecialMission() {}

void ModeMenus::Close_SpecialMission() {}

void ModeMenus::Close_SpecialMissionSelect() {}

void ModeMenus::Go_WeeklyBoss() {}

void ModeMenus::Close_WeeklyBoss() {}

void ModeMenus::Go_RaidMenu(bool) {}

void ModeMenus::Close_RaidMenu() {}

Object* ModeMenus::MenuOf(GameState) const {
  return nullptr;
}
