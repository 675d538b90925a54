/*
 * Serves one pair of popups, fighters and drones, to the raid, the daily challenges and the
 * day-of-week boss. GM->GS tells which mode is open, and that decides which fighters are used up,
 * which card is marked and who receives the pick. Opening a popup redraws its cards from the saves
 * and the mode's own fields; a valid choice goes through Lend into that mode, and the popup
 * closes. The picker keeps no selection of its own, so GM->GS must not change while a popup is
 * open.
 */
#include "modes/craft_picker.h"

#include <fmt/format.h>

#include "core/craft.h"
#include "core/game_mnger.h"
#include "hangar/hangar_prefs.h"
#include "modes/challenge_mode.h"
#include "modes/mode_parts.h"
#include "modes/mode_prefs.h"
#include "modes/raid_mnger.h"
#include "modes/weekly_boss.h"

REGISTER_COMPONENT(CraftPicker);

namespace {

void ShowPicture(const Ref<Image>& image, Sprite sprite) {
  if (image != nullptr) {
    image->sprite = sprite;
    image->object->SetActive(true);
  }
}

bool Owned(const PrefFamily<int>& unlock, int craft) {
  // Craft 0 needs no unlock. The prefs count from 1, so craft 3 is looked up under 4.
  return craft == 0 || unlock[craft + 1].Get() != 0;
}

}  // namespace

void CraftPicker::Bind(Binder& bind) {
  BIND(OBJ_PlaneMenu, OBJ_DroneMenu, OBJ_raidBuffUI, OBJ_challengeBuffUI, dronePrompt_,
       planeButton_, planeLock_, planeUsed_, planeSelected_, planeLevel_, droneButton_, droneLock_,
       droneSelected_, droneLevel_);
  OPERATIONS(&CraftPicker::Go_PlaneMenu, &CraftPicker::Go_DroneMenu, &CraftPicker::SelectPlane,
             &CraftPicker::SelectDrone, &CraftPicker::Close_SelectMenu);
}

// Each mode has its own record, so a fighter used in the raid is still free for a challenge. The
// index is not checked here; callers pass 0 to kCraftCount - 1.
bool CraftPicker::PlaneUsedToday(int fighter) const {
  switch (GM->GS) {
    case GameState::RaidMenu:
      return GM->raid->OK_usedPlane[fighter] != 0;
    case GameState::ChallengeMapselect:
      for (int challenge = 1; challenge <= 3; ++challenge) {
        // The challenges save the fighter plus one, so fighter 2 is found as 3 and an unflown
        // challenge's 0 matches none.
        if (kChallengePlanePref[challenge].Get() == fighter + 1) {
          return true;
        }
      }
      return false;
    case GameState::WeeklyBossSelect:
      return GM->weeklyBoss->OK_usedPlane[fighter] != 0;
    default:
      return false;
  }
}

bool CraftPicker::PlaneUsable(int fighter) const {
  // The range test comes first because the two tests after it use the number as an index.
  return fighter >= 0 && fighter < kCraftCount && Owned(kPlayerUnlockPref, fighter) &&
         !PlaneUsedToday(fighter);
}

void CraftPicker::DrawPlanes() {
  if (GM->GS == GameState::WeeklyBossSelect) {
    // Has to come before the loop, which reads the boss's OK_usedPlane through PlaneUsedToday.
    GM->weeklyBoss->Plane_Check();
  }
  // -1 matches no card. The mode's equip flag decides, because its index alone cannot tell fighter
  // 0 from no pick.
  int selected = -1;
  switch (GM->GS) {
    case GameState::RaidMenu:
      selected = GM->raid->OK_planeEquip ? GM->raid->NUM_raidPlane : -1;
      break;
    case GameState::ChallengeMapselect: {
      const ChallengeMode& challenge = *GM->challengeMode;
      selected = challenge.OK_planeEquip ? challenge.PlaneOfOpenChallenge() : -1;
      break;
    }
    default:
      // Any state other than the raid and the challenges is drawn with the boss's pick.
      selected = GM->weeklyBoss->OK_planeEquip ? GM->weeklyBoss->NUM_weeklyPlane : -1;
      break;
  }
  for (int fighter = 0; fighter < kCraftCount; ++fighter) {
    const bool owned = Owned(kPlayerUnlockPref, fighter);
    const bool used = PlaneUsedToday(fighter);
    Shown(planeLock_[fighter], !owned);
    Shown(planeUsed_[fighter], used);
    Shown(planeSelected_[fighter], fighter == selected);
    // Owning a fighter is not enough: one already used today keeps its card but cannot be pressed.
    Usable(planeButton_[fighter], owned && !used);
    if (planeLevel_[fighter] != nullptr) {
      planeLevel_[fighter]->SetText(fmt::format("Lv{}", GM->NUM_PlayerLevel[fighter]));
    }
  }
}

// Drones have no daily limit, so only ownership decides whether a card can be pressed.
void CraftPicker::DrawDrones() {
  int selected = -1;
  if (GM->GS == GameState::RaidMenu) {
    selected = GM->raid->OK_droneEquip ? GM->raid->NUM_raidDrone : -1;
  } else if (GM->GS == GameState::ChallengeMapselect) {
    selected = GM->challengeMode->OK_droneEquip ? GM->challengeMode->NUM_challengeDrone : -1;
  } else {
    selected = GM->weeklyBoss->OK_droneEquip ? GM->weeklyBoss->NUM_weeklyDrone : -1;
  }
  for (int drone = 0; drone < kCraftCount; ++drone) {
    const bool owned = Owned(kDroneUnlockPref, drone);
    Shown(droneLock_[drone], !owned);
    Shown(droneSelected_[drone], drone == selected);
    Usable(droneButton_[drone], owned);
    if (droneLevel_[drone] != nullptr) {
      droneLevel_[drone]->SetText(fmt::format("Lv{}", GM->NUM_DroneLevel[drone]));
    }
  }
}

void CraftPicker::Go_PlaneMenu() {
  GM->AS_click->Play();
  // Set for all three modes despite its name; Close_SelectMenu clears it.
  GM->OK_raidSelectPopup = true;
  // The other popup is hidden first, so the two never stand on top of each other.
  Shown(OBJ_DroneMenu, false);
  Shown(OBJ_PlaneMenu, true);
  PlaceForMode(OBJ_PlaneMenu);
  // The raid tells its once-a-day rule and the challenge asks for the pair; the day-of-week boss's
  // cards stand above, where the popup is lowered to leave them in view, and say it themselves.
  Shown(OBJ_raidBuffUI, GM->GS == GameState::RaidMenu);
  Shown(OBJ_challengeBuffUI, GM->GS == GameState::ChallengeMapselect);
  DrawPlanes();
}

void CraftPicker::PlaceForMode(Object* popup) {
  constexpr float kBelowBossCards = -200;
  if (popup != nullptr) {
    // The popup object is shared and keeps its place, so the other modes must set 0 again after
    // the boss has lowered it to -200.
    popup->localPosition = {0, GM->GS == GameState::WeeklyBossSelect ? kBelowBossCards : 0, 0};
  }
}

void CraftPicker::Go_DroneMenu() {
  GM->AS_click->Play();
  GM->OK_raidSelectPopup = true;
  Shown(OBJ_PlaneMenu, false);
  Shown(OBJ_DroneMenu, true);
  PlaceForMode(OBJ_DroneMenu);
  Shown(dronePrompt_, GM->GS != GameState::WeeklyBossSelect);
  DrawDrones();
}

// Tests the choice again instead of relying on the disabled button. A refused choice changes
// nothing and leaves the popup open for another.
void CraftPicker::SelectPlane(int NUM_plane) {
  if (!PlaneUsable(NUM_plane)) {
    GM->AS_cancel->Play();
    return;
  }
  Lend(NUM_plane, false);
}

void CraftPicker::SelectDrone(int NUM_drone) {
  if (NUM_drone < 0 || NUM_drone >= kCraftCount || !Owned(kDroneUnlockPref, NUM_drone)) {
    GM->AS_cancel->Play();
    return;
  }
  Lend(NUM_drone, true);
}

// Hands a craft to the open mode. The callers have already checked it, so there is no test for
// range or ownership here.
void CraftPicker::Lend(int craft, bool drone) {
  GM->AS_click->Play();
  const Sprite picture = drone ? IMG_DronePiece(craft) : IMG_AirplanePiece(craft);
  // The raid and the day-of-week boss keep a lent craft in the same shape of slot.
  const auto fill = [&](int& index, bool& equipped, const Ref<Image>& icon,
                        const Ref<Object>& mark) {
    // `index` and `equipped` refer to the mode's own fields, so these two lines are what stores
    // the pick.
    index = craft;
    equipped = true;
    ShowPicture(icon, picture);
    Shown(mark, true);
  };
  switch (GM->GS) {
    case GameState::RaidMenu: {
      RaidMnger& raid = *GM->raid;
      if (drone) {
        fill(raid.NUM_raidDrone, raid.OK_droneEquip, raid.IMG_droneIcon, raid.OBJ_selectDroneIcon);
      } else {
        fill(raid.NUM_raidPlane, raid.OK_planeEquip, raid.IMG_planeIcon, raid.OBJ_selectPlaneIcon);
      }
      // Comes after the fill, so the second of the two picks is the one that enables the start
      // button.
      Usable(raid.BTN_raidStart, raid.OK_planeEquip && raid.OK_droneEquip);
      break;
    }
    case GameState::ChallengeMapselect:
      // The challenge keeps its picks through its own methods, which also update its hints and
      // start button.
      if (drone) {
        GM->challengeMode->Select_Drone(craft);
      } else {
        GM->challengeMode->Select_Plane(craft);
      }
      break;
    case GameState::WeeklyBossSelect: {
      WeeklyBoss& boss = *GM->weeklyBoss;
      if (drone) {
        fill(boss.NUM_weeklyDrone, boss.OK_droneEquip, boss.IMG_droneIcon,
             boss.OBJ_selectDroneIcon);
      } else {
        fill(boss.NUM_weeklyPlane, boss.OK_planeEquip, boss.IMG_planeIcon,
             boss.OBJ_selectPlaneIcon);
      }
      // Called after the fill so that it runs with the new pick already stored.
      boss.Check_LevelClear();
      break;
    }
    default:
      break;
  }
  // Reached from every case, so the popup closes even in a state where nothing was lent.
  Close_SelectMenu();
}

void CraftPicker::Close_SelectMenu() {
  GM->OK_raidSelectPopup = false;
  Shown(OBJ_PlaneMenu, false);
  Shown(OBJ_DroneMenu, false);
}

// Changes only how the card looks. The next DrawPlanes works it out again from the mode's record,
// so the use has to be stored there as well.
void CraftPicker::MarkUsed(int fighter) {
  if (fighter < 0 || fighter >= kCraftCount) {
    return;
  }
  Shown(planeUsed_[fighter], true);
  Usable(planeButton_[fighter], false);
}
