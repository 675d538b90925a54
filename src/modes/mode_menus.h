#pragma once

#include "core/game_state.h"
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

  // The menu of the challenges, the special missions or the weekly bosses, by the state that shows
  // it; null in any other state. The medal shop covers it.
  Object* MenuOf(GameState state) const;

  void Bind(Binder& bind) override;
};
