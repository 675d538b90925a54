/*
 * Lets the player fill slots with favoured fighters and drones, and restores them at start. Open
 * notes the slot and shows the popup; Select writes the pick to that slot's pref and to the array
 * in memory, then closes. The pref decides whether a slot is filled, because the arrays begin with
 * 0 to 3 and Picks returns those defaults for empty slots as well.
 */
#include "hangar/chance_up.h"

#include <algorithm>

#include "core/craft.h"
#include "core/game_mnger.h"
#include "core/popup.h"
#include "hangar/hangar_prefs.h"

REGISTER_COMPONENT(ChanceUp);

namespace {

const PrefFamily<int>& SlotPrefs(CraftKind kind) {
  return kind == CraftKind::Fighter ? kFighterSlotPref : kDroneSlotPref;
}

}  // namespace

void ChanceUp::Bind(Binder& bind) {
  BIND(OBJ_SelectPopup, fighterPage_, dronePage_, fighterPicked_, dronePicked_, IMG_SlotFighter,
       IMG_SlotDrone);
  OPERATIONS(&ChanceUp::Go_SelectSupplyFighter, &ChanceUp::Go_SelectSupplyDrone,
             &ChanceUp::Select_ChanceUpFighter, &ChanceUp::Select_ChanceUpDrone,
             &ChanceUp::Close_SelectSupplyPopup);
}

void ChanceUp::OnStart() {
  for (const CraftKind kind : {CraftKind::Fighter, CraftKind::Drone}) {
    for (int slot = 0; slot < kChanceUpSlots; ++slot) {
      // Prefs hold the craft's index plus one, so that 0 can mean empty: a stored 3 is craft 2.
      // Values beyond kCraftCount are passed over and the default stays.
      const int stored = SlotPrefs(kind)[slot + 1].Get();
      if (stored > 0 && stored <= kCraftCount) {
        (kind == CraftKind::Fighter ? chanceUp_fighter : chanceUp_drone)[slot] = stored - 1;
        ++(kind == CraftKind::Fighter ? selectedFighter : selectedDrone);
        ShowSlot(kind, slot);
      }
    }
  }
}

const std::array<int, kChanceUpSlots>& ChanceUp::Picks(CraftKind kind) const {
  return kind == CraftKind::Fighter ? chanceUp_fighter : chanceUp_drone;
}

int ChanceUp::FirstEmptySlot(CraftKind kind) const {
  for (int slot = 0; slot < kChanceUpSlots; ++slot) {
    if (SlotPrefs(kind)[slot + 1].Get() <= 0) {
      return slot;
    }
  }
  return -1;
}

void ChanceUp::ShowSlot(CraftKind kind, int slot) {
  const bool fighter = kind == CraftKind::Fighter;
  Image* image = (fighter ? IMG_SlotFighter : IMG_SlotDrone)[slot];
  const int craft = Picks(kind)[slot];
  image->sprite = fighter ? IMG_AirplanePiece(craft) : IMG_DronePiece(craft);
  image->object->Show();
}

void ChanceUp::Open(CraftKind kind, int slot) {
  // The back lock lasts until Close_SelectSupplyPopup, which Select also goes through after a
  // pick.
  GM->OK_backLock = true;
  GM->AS_click->Play();
  pickerKind_ = kind;
  current_Slot = slot;
  DropIn(OBJ_SelectPopup);
  const bool fighter = kind == CraftKind::Fighter;
  fighterPage_->SetActive(fighter);
  dronePage_->SetActive(!fighter);
  auto& marks = fighter ? fighterPicked_ : dronePicked_;
  for (Object* mark : marks) {
    mark->Hide();
  }
  for (int filled = 0; filled < kChanceUpSlots; ++filled) {
    if (SlotPrefs(kind)[filled + 1].Get() > 0) {
      marks[Picks(kind)[filled]]->Show();
    }
  }
}

void ChanceUp::Select(CraftKind kind, int num) {
  if (num < 0 || num >= kCraftCount) {
    return;
  }
  for (int slot = 0; slot < kChanceUpSlots; ++slot) {
    // A craft can hold one slot of its kind. On a duplicate the popup stays open for another
    // choice, with the lock still on.
    if (SlotPrefs(kind)[slot + 1].Get() == num + 1) {
      GM->AS_cancel->Play();
      return;
    }
  }
  (kind == CraftKind::Fighter ? chanceUp_fighter : chanceUp_drone)[current_Slot] = num;
  SlotPrefs(kind)[current_Slot + 1].Set(num + 1);
  ++(kind == CraftKind::Fighter ? selectedFighter : selectedDrone);
  // ShowSlot takes the picture from Picks, so the array has to be written first.
  ShowSlot(kind, current_Slot);
  PunchScale((kind == CraftKind::Fighter ? IMG_SlotFighter : IMG_SlotDrone)[current_Slot]->object,
             {0.3f, 0.3f, 0}, 0.4f);
  GM->AS_Unlock->Play();
  Close_SelectSupplyPopup();
}

void ChanceUp::Close_SelectSupplyPopup() {
  GM->OK_backLock = false;
  OBJ_SelectPopup->Hide();
}
