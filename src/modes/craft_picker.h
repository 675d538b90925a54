#pragma once

#include <array>

#include "core/game_state.h"
#include "platform/platform.h"

// The fighter and drone picker that the raid, the challenges and the day-of-week bosses share.
// Which mode it serves is read from the menu state at each call.
class CraftPicker : public Component {
 public:
  void Bind(Binder& bind) override;

  void Go_PlaneMenu();
  void Go_DroneMenu();
  void SelectPlane(int NUM_plane);
  void SelectDrone(int NUM_drone);
  void Close_SelectMenu();

  // Greys a fighter that has flown the mode shown today.
  void MarkUsed(int fighter);

  // Whether the mode shown lets this fighter fly now: owned, and not yet flown today.
  bool PlaneUsable(int fighter) const;

 private:
  // Lowered below the day-of-week boss's cards, else in the middle.
  static void PlaceForMode(Object* popup);
  // Puts the chosen fighter or drone into the slot of the mode shown, and closes the picker.
  void Lend(int craft, bool drone);
  bool PlaneUsedToday(int fighter) const;
  void DrawPlanes();
  void DrawDrones();

  Ref<Object> OBJ_PlaneMenu;
  Ref<Object> OBJ_DroneMenu;
  Ref<Object> OBJ_raidBuffUI;
  Ref<Object> OBJ_challengeBuffUI;
  // The drone popup's prompt for the pair, shown for the raid and the challenges.
  Ref<Object> dronePrompt_;
  std::array<Ref<Button>, kCraftCount> planeButton_;
  std::array<Ref<Object>, kCraftCount> planeLock_;
  std::array<Ref<Object>, kCraftCount> planeUsed_;
  std::array<Ref<Object>, kCraftCount> planeSelected_;
  std::array<Ref<Label>, kCraftCount> planeLevel_;
  std::array<Ref<Button>, kCraftCount> droneButton_;
  std::array<Ref<Object>, kCraftCount> droneLock_;
  std::array<Ref<Object>, kCraftCount> droneSelected_;
  std::array<Ref<Label>, kCraftCount> droneLevel_;
};
