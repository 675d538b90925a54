#pragma once

#include "core/game_state.h"
#include "platform/platform.h"

// Opens and closes the side modes' menus around the map. Each mode opens only with the network
// time and from its stage on; otherwise the player is told why.
class ModeMenus : public Component {
 public:
  void Go_ChallengeMode();
  void Go_ChallengeMapSelect(int difficulty);
  void Close_ChallengeMapSelect();
  void Go_SpecialMission();
  void Go_SpecialMissionSelect(int Mode);
  void Close_SpecialMission();
  void Close_SpecialMissionSelect();
  void Go_WeeklyBoss();
  void Close_WeeklyBoss();
  void Go_RaidMenu(bool isLobby);
  void Close_RaidMenu();

  // The menu of the challenges, the special missions or the weekly bosses, by the state that shows
  // it; null in any other state. The medal shop covers it.
  Object* MenuOf(GameState state) const;

  // The hangar opened from a mission's panel stands in its place until it closes.
  void CoverSpecialMissionSelect(bool covered);
  // And the one opened from a boss card in place of the day-of-week boss menu.
  void CoverWeeklyBoss(bool covered);

  void Bind(Binder& bind) override;

 private:
  // The trusted-time gate, then the stage gate with its lock message.
  static bool MayOpen(bool unlocked, int stage);

  // Puts the menu in place of the map, with the medal counter in its corner when it has one.
  static void CoverMap(Object* menu, bool medals);
  static void ReturnToMap();

  Ref<Object> OBJ_ChallengeMenu;
  Ref<Object> OBJ_ChallengeMapSelect;
  Ref<Object> OBJ_SMissionMenu;
  Ref<Object> OBJ_SMissionSelectMenu;
  Ref<Object> OBJ_WeeklyBossMenu;
  Ref<Object> OBJ_RaidMene;
  Ref<Label> TXT_NeedEnergyChall;
  Ref<Label> TXT_NeedEnergyRaid;
  Ref<Label> TXT_sMissionTitle;
  Ref<Label> TXT_sMissionInfo;
  // One picture for each special mission, in the order of their numbers.
  std::vector<Ref<Object>> missionPicture_;
};
