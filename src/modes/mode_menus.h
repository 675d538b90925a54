#pragma once

#include "platform/platform.h"

// Opens and closes the side modes' menus.
class ModeMenus : public Component {
 public:
  void Go_ChallengeMode();
  void Close_ChallengeMapSelect();
  void Go_SpecialMission();
  void Close_SpecialMission();
  void Close_SpecialMissionSelect();
  void Go_WeeklyBoss();
  void Close_WeeklyBoss();
  void Go_RaidMenu(bool isLobby);
  void Close_RaidMenu();

  void Bind(Binder& bind) override;
};
