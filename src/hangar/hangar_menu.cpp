/*
 * Opens and closes the hangar, switches between its fighter and drone tabs, and places the models
 * that hover in it. GM->OK_dronMenu says which tab is open, and GM->GS records whether the hangar
 * was entered from the lobby, the map, a special mission or the weekly boss. Go_UpgradeMunu is the
 * common way in, and the other entries set their own state over it afterwards. On the way out
 * LeaveTab puts the equipped craft back before the former screen returns. NUM_tempUiPlayer and
 * NUM_tempUiDrone hold the craft being looked at, as against the equipped one in NUM_currentPlayer
 * and NUM_currentDrone.
 */
#include "hangar/hangar_menu.h"

#include "core/back_key.h"
#include "core/game_mnger.h"
#include "core/icon_bar.h"
#include "core/lobby.h"
#include "core/stage_map.h"
#include "core/stage_panel.h"
#include "hangar/craft_card.h"
#include "hangar/hangar_prefs.h"
#include "hangar/roster.h"
#include "hangar/skill_info.h"
#include "modes/mode_menus.h"
#include "modes/weekly_boss.h"
#include "rewards/random_box.h"
#include "rewards/reward_menus.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(HangarMenu);

namespace {

constexpr float kFighterModelY = 130;
// The drone's tab shows the chosen drone in the fighter's place, about as large.
constexpr float kShownDroneY = 420;
constexpr float kShownDroneScale = 2.4f;

}  // namespace

void HangarMenu::Bind(Binder& bind) {
  BIND(OBJ_PlayerUpgradeMenu, OBJ_DronUpgradeMenu, OBJ_PlayerGroup, OBJ_DroneAllGroupUI,
       OBJ_DroneUi, exhaustCut_, fighterTabOn_, droneTabOn_);
  OPERATIONS(&HangarMenu::Go_UpgradeMunu, &HangarMenu::Go_UpgradeNotLobby,
             &HangarMenu::Go_PlayerUpgrade, &HangarMenu::Go_DronUpgrade,
             &HangarMenu::Go_UpgradeFromPlanePopup, &HangarMenu::Close_GetPlanePopup,
             &HangarMenu::PlayerEquip, &HangarMenu::DroneEquip);
}

// Opens on the tab that OK_dronMenu names, so a caller that wants a certain tab sets the flag
// first. The early return covers only the lobby's own hangar state; a hangar opened over the map
// or a mode does not count as already open.
void HangarMenu::Go_UpgradeMunu() {
  if (GM->GS == GameState::UpgradeMenu) {
    return;
  }
  GM->lobby->Go_Lobby2();
  GM->GS = GameState::UpgradeMenu;
  GM->randomBox->OBJ_MainShopAlarm->Parent()->Show();
  GM->lobby->SetShown(false);
  if (GM->OK_dronMenu) {
    Go_DronUpgrade();
  } else {
    Go_PlayerUpgrade();
  }
  GM->OBJ_Alarm[Alarm_UpgradeTab]->Hide();
  GM->skillInfo->OBJ_skillMenu->Show();
  GM->OBJ_IconBarMenu->Show();
  GM->iconBar->SelectTab(IconBtn_Upgrade);
}

// Brings both groups to a known state: lobby tweens stopped so they no longer move the models,
// rotation and drone scale reset, flames uncut. Callers that want the drone centred or the flames
// cut must do so after this call, or it undoes them.
void HangarMenu::PlaceModels(float fighterY, float droneY, bool fighterShown, bool droneShown) {
  OBJ_PlayerGroup->SetActive(fighterShown);
  OBJ_DroneAllGroupUI->SetActive(droneShown);
  GM->lobby->StopPlyerLobbyTweens();
  OBJ_PlayerGroup->localPosition = {0, fighterY, 0};
  OBJ_PlayerGroup->localRotation = kNoRotation;
  OBJ_DroneAllGroupUI->localPosition = {0, droneY, 0};
  OBJ_DroneAllGroupUI->localScale = Vec3(1);
  CutExhaustAtPanels(false);
}

void HangarMenu::CutExhaustAtPanels(bool cut) {
  for (Clip* clip : exhaustCut_) {
    clip->SetEnabled(cut);
  }
}

void HangarMenu::CentreDrone(float y, float scale) {
  // The drone hovers off to the side of its group's origin.
  const Vec3 offset = OBJ_DroneUi[0]->localPosition * scale;
  OBJ_DroneAllGroupUI->localScale = Vec3(scale);
  OBJ_DroneAllGroupUI->localPosition = {-offset.x, y - offset.y, 0};
}

void HangarMenu::PlaceTabModels() {
  const bool drone = GM->OK_dronMenu;
  PlaceModels(kFighterModelY, kShownDroneY, !drone, drone);
  CutExhaustAtPanels(true);
  if (drone) {
    CentreDrone(kShownDroneY, kShownDroneScale);
  }
}

// The clamp keeps the array index between 0 and the last drone, whatever NUM_tempUiDrone holds.
void HangarMenu::PunchModel(bool fighter) {
  // A drone swells about its own middle, which lies off its group's origin.
  Object* model = fighter ? OBJ_PlayerGroup.Get()
                          : OBJ_DroneUi[std::clamp(GM->NUM_tempUiDrone, 0, kCraftCount - 1)].Get();
  PunchScale(model, {0.25f, 0.25f, 0}, 0.6f, 8);
}

void HangarMenu::HideModels() {
  OBJ_PlayerGroup->Hide();
  OBJ_DroneAllGroupUI->Hide();
}

// Acts only in the four hangar states, so a covering screen can call it on closing without knowing
// what lay beneath. The icon bar returns only for the lobby's tab; the other three use the back
// button.
void HangarMenu::ReturnFromCover() {
  using enum GameState;
  const GameState state = GM->GS;
  if (state != UpgradeMenu && state != UpgradeMenu_Map && state != UpgradeMenu_Mode &&
      state != UpgradeMenu_Weekly) {
    return;
  }
  PlaceTabModels();
  GM->OBJ_IconBarMenu->SetActive(state == UpgradeMenu);
  GM->roster->ShownCard().Text();
}

// The tab marks follow OK_dronMenu even when both panels are hidden, so the flag has to be set
// before this call.
void HangarMenu::ShowPanels(bool shown) {
  OBJ_PlayerUpgradeMenu->SetActive(shown && !GM->OK_dronMenu);
  OBJ_DronUpgradeMenu->SetActive(shown && GM->OK_dronMenu);
  fighterTabOn_->SetActive(!GM->OK_dronMenu);
  droneTabOn_->SetActive(GM->OK_dronMenu);
}

// The drone tab is left while the flag still says drone, and only then is the flag cleared. The
// tab opens on the equipped fighter, dropping any earlier choice; a caller that wants another one
// chooses it afterwards. In test play the fighter on show is left alone.
void HangarMenu::Go_PlayerUpgrade() {
  if (GM->OK_dronMenu) {
    Back_DroneUpgrade();
  }
  GM->OK_dronMenu = false;
  ShowPanels(true);
  PlaceTabModels();
  GM->stageMap->Off_MapMenu();
  GM->roster->Panel(CraftKind::Drone).upgradeEff->Hide();
  if (!GM->OK_testPlay) {
    GM->NUM_tempUiPlayer = GM->NUM_currentPlayer;
    GM->roster->Fighter(GM->NUM_currentPlayer).PlayerChoice();
  }
}

// Mirrors Go_PlayerUpgrade for drones, and likewise resets NUM_tempUiDrone to the equipped drone.
void HangarMenu::Go_DronUpgrade() {
  if (!GM->OK_dronMenu) {
    Back_PlayerUpgrade();
  }
  GM->OK_dronMenu = true;
  ShowPanels(true);
  PlaceTabModels();
  GM->stageMap->Off_MapMenu();
  GM->roster->Panel(CraftKind::Fighter).upgradeEff->Hide();
  GM->NUM_tempUiDrone = GM->NUM_currentDrone;
  GM->roster->Drone(GM->NUM_currentDrone).DroneChoice();
}

// Puts the equipped fighter back on show and keeps the drone being looked at. Back_DroneUpgrade
// does the reverse.
void HangarMenu::Back_PlayerUpgrade() {
  GM->lobby->ShowCraft(GM->NUM_currentPlayer, GM->NUM_tempUiDrone);
}

void HangarMenu::Back_DroneUpgrade() {
  GM->lobby->ShowCraft(GM->NUM_tempUiPlayer, GM->NUM_currentDrone);
}

void HangarMenu::LeaveTab() {
  GM->lobby->ShowCraft(GM->NUM_currentPlayer, GM->NUM_currentDrone);
  GM->roster->ApplyEquippedPassives();
  GM->OBJ_Alarm[Alarm_UpgradeTab]->Show();
  GM->roster->Panel(CraftKind::Fighter).upgradeEff->Hide();
  GM->roster->Panel(CraftKind::Drone).upgradeEff->Hide();
  GM->lobby->StartPlyerLobbyTweens();
  // Only the heights change here. They are the same -200 and 215 that the evolution show passes to
  // PlaceModels, lower than the hangar's own 130 and 420.
  OBJ_PlayerGroup->localPosition.y = -200;
  OBJ_DroneAllGroupUI->localPosition.y = 215;
}

// Chooses the way in by the screen that is open now. A state other than the two named ones is
// taken as the map.
void HangarMenu::Go_UpgradeNotLobby() {
  if (GM->GS == GameState::WeeklyBossSelect) {
    Go_UpgradeMenuFromWeekly();
  } else if (GM->GS == GameState::SpecialMissionSelect) {
    Go_UpgradeMenuFromMode();
  } else {
    Go_UpgradeMenuFromMap();
  }
}

// The hangar opened over a menu of the map, in the state whose back key returns there: the icon
// bar put away for the back button.
void HangarMenu::OpenOver(GameState state) {
  // This has to come first: it sets GM->GS to the lobby's hangar and shows the icon bar, and the
  // lines after it replace both.
  Go_UpgradeMunu();
  GM->GS = state;
  GM->OBJ_IconBtn[IconBtn_MapBack]->Hide();
  GM->OBJ_IconBtn[IconBtn_Back]->Show();
  GM->OBJ_IconBarMenu->Hide();
}

void HangarMenu::Go_UpgradeMenuFromMap() {
  // Set each time: a hangar left for a stage elsewhere never came back to clear it.
  GM->OK_fromMapSelect = GM->GS == GameState::MapSelectMenu;
  if (GM->OK_fromMapSelect) {
    GM->stagePanel->OBJ_MapSelectMenu->Hide();
  }
  OpenOver(GameState::UpgradeMenu_Map);
  GM->OBJ_IconGroup->Show();
}

void HangarMenu::Go_UpgradeMenuFromMode() {
  GM->modeMenus->CoverSpecialMissionSelect(true);
  OpenOver(GameState::UpgradeMenu_Mode);
}

void HangarMenu::Go_UpgradeMenuFromWeekly() {
  // The boss cards stand over the kinds' menu, which would cover the hangar too.
  GM->weeklyBoss->OBJ_WeeklyBossSelect->Hide();
  GM->modeMenus->CoverWeeklyBoss(true);
  OpenOver(GameState::UpgradeMenu_Weekly);
}

// Closes a hangar that was opened from the map, going back to the stage panel if that was where it
// began.
void HangarMenu::Back_UpgradeToMap() {
  const bool drone = GM->OK_dronMenu;
  ShowPanels(false);
  GM->skillInfo->OBJ_skillMenu->Hide();
  if (drone) {
    Back_DroneUpgrade();
  } else {
    Back_PlayerUpgrade();
  }
  LeaveTab();
  // Straight back to the stage panel: going by the map would lock the back key and hide the back
  // button for the map's opening moment.
  if (std::exchange(GM->OK_fromMapSelect, false)) {
    GM->stagePanel->Go_MapSelect();
    GM->stagePanel->SelectDifficulty(std::min(GM->NUM_currentDifficulty, 2));
  } else {
    GM->stageMap->Go_Map();
  }
  GM->OBJ_IconBtn[IconBtn_MapBack]->Show();
  GM->lobby->ShowLevel();
}

void HangarMenu::Close_UpgradeMenuFromMode() {
  ShowPanels(false);
  GM->skillInfo->OBJ_skillMenu->Hide();
  LeaveTab();
  // The state is set before the select menu opens, so GM->GS no longer names the hangar when
  // Go_SpecialMissionSelect runs.
  GM->GS = GameState::SpecialMissionSelect;
  GM->OBJ_IconBtn[IconBtn_MapBack]->Show();
  // Back to the mission whose select menu led here.
  GM->modeMenus->Go_SpecialMissionSelect(GM->NUM_gameMode);
}

void HangarMenu::Close_UpgradeMenuFromWeekly() {
  ShowPanels(false);
  GM->skillInfo->OBJ_skillMenu->Hide();
  LeaveTab();
  GM->GS = GameState::WeeklyBossSelect;
  GM->OBJ_IconBtn[IconBtn_MapBack]->Show();
  // Back to the boss card whose picks led here.
  GM->modeMenus->CoverWeeklyBoss(false);
  GM->weeklyBoss->OBJ_WeeklyBossSelect->Show();
}

void HangarMenu::Go_UpgradeFromPlanePopup() {
  // The star rewards' popup of a new drone leads here too.
  if (GM->GS == GameState::StarRewardMenu) {
    // The drone is copied before anything opens, because Go_UpgradeMunu leads to Go_DronUpgrade,
    // which overwrites NUM_tempUiDrone with the equipped drone. The copy is then used to choose
    // the new one. The fighter below is kept in the same way.
    const int drone = GM->NUM_tempUiDrone;
    GM->OK_getPlanePopup = false;
    GM->rewardMenus->Close_StarRewardMenu();
    GM->OK_dronMenu = true;
    Go_UpgradeMunu();
    GM->roster->Drone(drone).DroneChoice();
    GM->OBJ_IconBarMenu->Show();
    GM->OBJ_IconBtn[IconBtn_Back]->Hide();
    GM->OBJ_IconBtn[IconBtn_MapBack]->Hide();
    return;
  }
  const int fighter = GM->NUM_tempUiPlayer;
  GM->backKey->BackKey_Unlock();
  GM->OK_getPlanePopup = false;
  GM->roster->OBJ_GetPlanePopup->Hide();
  // Ownership is stored before the hangar opens, so the card is already owned when it is chosen.
  GM->roster->Fighter(fighter).TakeOwnership(UnlockState_Earned);
  GM->roster->Fighter(fighter).AnnounceOwnership();
  GM->stageMap->Close_Map();
  GM->OK_dronMenu = false;
  Go_UpgradeMunu();
  GM->roster->Fighter(fighter).PlayerChoice();
  GM->OBJ_IconBarMenu->Show();
  GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  GM->OBJ_IconBtn[IconBtn_MapBack]->Hide();
}

// Closing the popup grants the fighter just as going to the hangar does; the two buttons differ
// only in where they lead.
void HangarMenu::Close_GetPlanePopup() {
  PlayerSelect& card = GM->roster->Fighter(GM->NUM_tempUiPlayer);
  card.TakeOwnership(UnlockState_Earned);
  card.AnnounceOwnership();
  GM->backKey->BackKey_Unlock();
  GM->OK_getPlanePopup = false;
  GM->roster->OBJ_GetPlanePopup->Hide();
}

void HangarMenu::PlayerEquip() {
  Equip(GM->roster->ShownCard(CraftKind::Fighter));
}

void HangarMenu::DroneEquip() {
  Equip(GM->roster->ShownCard(CraftKind::Drone));
}

// Ignores a craft that is not owned; the craft at index 0 counts as owned from the start. The
// choice goes both to GM for this run and to the preference for the next. The equipped mark moves
// before Choose, so the panel is filled after the change.
void HangarMenu::Equip(CraftCard& card) {
  if (!card.IsOwned()) {
    return;
  }
  GM->AS_Unlock->Play();
  if (card.IsFighter()) {
    GM->NUM_currentPlayer = card.index;
    kCurrentPlayerPref.Set(card.index);
    // A fighter also has a game object that the rest of the game reaches through OBJ_Player, so
    // that must change together with the index.
    GM->OBJ_Player = GM->OBJ_AllPlayer[card.index];
  } else {
    GM->NUM_currentDrone = card.index;
    kCurrentDronePref.Set(card.index);
  }
  GM->roster->MarkEquipped(card);
  card.Choose();
  PunchModel(card.IsFighter());
  GM->lobby->ShowLevel();
}
