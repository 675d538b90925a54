#pragma once

#include <array>
#include <vector>

#include "core/game_state.h"
#include "platform/platform.h"

// The home tab with its hovering fighter and drone, the way back to it, and the way out of the
// game.
class Lobby : public Component {
 public:
  void Go_Lobby();

  // Puts away whichever tab is open. Every tab's opener calls it first.
  void Go_Lobby2();

  // The lobby's own panel together with the fighter and the drone, which other menus hide.
  void SetShown(bool shown);

  // Which models hover. The hangar shows its choice through them too.
  void ShowCraft(int fighter, int drone);

  // Writes the equipped fighter's name, grade and level.
  void ShowLevel();

  void StartPlyerLobbyTweens();
  void StopPlyerLobbyTweens();

  // Once the lobby is shown again, offers the first-purchase reward that is not yet claimed.
  Routine Tutorial_FirstBuyReward();

  void Go_ExitMenu();
  void Close_ExitMenu();
  void GameExit();

  void Bind(Binder& bind) override;

  Ref<Object> OBJ_LobbyMenu;
  Ref<Object> OBJ_PlayerGroup;
  Ref<Object> OBJ_DroneAllGroupUI;
  std::array<Ref<Object>, kCraftCount> OBJ_AllPlayerUI;
  std::array<Ref<Object>, kCraftCount> OBJ_DroneUi;

 private:
  std::vector<Ref<Object>> tabMenus_;
  Ref<Object> OBJ_RamdomBox;
  Ref<Label> TXT_playerLevelLobby;
  Ref<Label> lobbyCraftName_;
  Ref<Image> lobbyCraftGrade_;
  Vec3 playerRest_{0};
  Vec3 droneRest_{0};
};
