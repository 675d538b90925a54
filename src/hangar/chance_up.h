#pragma once

#include <array>

#include "core/game_state.h"
#include "hangar/hangar_rules.h"
#include "platform/platform.h"

// The four fighters and four drones that five-draw boxes favour, picked once each in a popup
// before the first such box, and kept on the device.
class ChanceUp : public Component {
 public:
  void Go_SelectSupplyFighter(int slot) { Open(CraftKind::Fighter, slot); }
  void Go_SelectSupplyDrone(int slot) { Open(CraftKind::Drone, slot); }
  void Select_ChanceUpFighter(int num) { Select(CraftKind::Fighter, num); }
  void Select_ChanceUpDrone(int num) { Select(CraftKind::Drone, num); }
  void Close_SelectSupplyPopup();

  void Open(CraftKind kind, int slot);
  void Select(CraftKind kind, int num);

  // The first slot of the kind without a pick, or -1 when all four are filled.
  int FirstEmptySlot(CraftKind kind) const;
  const std::array<int, kChanceUpSlots>& Picks(CraftKind kind) const;

  void Bind(Binder& bind) override;
  void OnStart() override;

  int current_Slot = 0;
  int selectedFighter = 0;
  int selectedDrone = 0;

 private:
  void ShowSlot(CraftKind kind, int slot);

  Ref<Object> OBJ_SelectPopup;
  Ref<Object> fighterPage_;
  Ref<Object> dronePage_;
  std::array<Ref<Object>, kCraftCount> fighterPicked_;
  std::array<Ref<Object>, kCraftCount> dronePicked_;
  std::array<Ref<Image>, kChanceUpSlots> IMG_SlotFighter;
  std::array<Ref<Image>, kChanceUpSlots> IMG_SlotDrone;
  std::array<int, kChanceUpSlots> chanceUp_fighter{0, 1, 2, 3};
  std::array<int, kChanceUpSlots> chanceUp_drone{0, 1, 2, 3};
  CraftKind pickerKind_ = CraftKind::Fighter;
};
