#pragma once

#include <array>

#include "core/game_state.h"
#include "platform/platform.h"

class CraftCard;

// The ways into and out of the hangar, its two tabs, and the equip buttons.
class HangarMenu : public Component {
 public:
  void Go_UpgradeMunu();
  void Go_UpgradeNotLobby();
  void Go_UpgradeMenuFromMap();
  void Go_UpgradeMenuFromMode();
  void Go_UpgradeMenuFromWeekly();
  void Go_PlayerUpgrade();
  void Go_DronUpgrade();
  void Back_PlayerUpgrade();
  void Back_DroneUpgrade();
  void Back_UpgradeToMap();
  void Close_UpgradeMenuFromMode();
  void Close_UpgradeMenuFromWeekly();
  void Go_UpgradeFromPlanePopup();
  void Close_GetPlanePopup();
  void PlayerEquip();
  void DroneEquip();

  // When another tab opens: shows the equipped craft again and the tab's badge, and ends effects.
  void LeaveTab();

  // The panel of the open tab, or neither.
  void ShowPanels(bool shown);

  // Where the hovering models stand: in the hangar, or lower for the evolution show.
  void PlaceModels(float fighterY, float droneY, bool fighterShown, bool droneShown);
  // The open tab's craft alone: the fighter, or the chosen drone as large in its place.
  void PlaceTabModels();
  void PunchModel(bool fighter);
  // Whether the fighter's flames end where the hangar's panels begin, so as to pass under them.
  void CutExhaustAtPanels(bool cut);

  // Brings the drone to the middle, larger, for its tab and for the show of its evolution.
  void CentreDrone(float y, float scale);

  // For a screen that covers the hangar, and for its return.
  void HideModels();
  void ReturnFromCover();

  void Bind(Binder& bind) override;

 private:
  void Equip(CraftCard& card);
  void OpenOver(GameState state);

  Ref<Object> OBJ_PlayerUpgradeMenu;
  Ref<Object> OBJ_DronUpgradeMenu;
  Ref<Object> OBJ_PlayerGroup;
  Ref<Object> OBJ_DroneAllGroupUI;
  std::array<Ref<Object>, kCraftCount> OBJ_DroneUi;
  std::array<Ref<Clip>, kCraftCount> exhaustCut_;
  Ref<Object> fighterTabOn_;
  Ref<Object> droneTabOn_;
};
