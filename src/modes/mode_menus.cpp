/*
 * Moves the screen between the map and the side modes' menus. An opener asks MayOpen, sets GM->GS
 * and lets CoverMap put its menu over the map; a closer hides the menu, restores the icon slots
 * and ends in ReturnToMap. The challenge map selection and the special mission selection sit one
 * level deeper: they swap places with their parent menu and leave the map covered. The energy
 * price and mode number chosen here go into GM, where they outlast the call.
 */
#include "modes/mode_menus.h"

#include "core/back_key.h"
#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "core/notices.h"
#include "core/stage_map.h"
#include "core/wallet.h"
#include "modes/challenge_mode.h"
#include "modes/craft_picker.h"
#include "modes/game_mode.h"
#include "modes/mode_prefs.h"
#include "modes/mode_rules.h"
#include "modes/raid_mnger.h"
#include "modes/raid_rules.h"
#include "modes/special_mission_rules.h"
#include "modes/weekly_boss.h"
#include "rewards/daily_reward.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(ModeMenus);

namespace {

// A challenge costs its index + 4 energy.
constexpr int kChallengeEnergy = 4;

void ShowSlot(IconBtn slot, bool shown) {
  GM->OBJ_IconBtn[slot]->SetActive(shown);
}

// The label is optional in the binding, so a scene without it simply shows no price. An energy of
// 5 is written as "X5".
void ShowEnergy(Label* label, int energy) {
  if (label != nullptr) {
    label->SetText(fmt::format("X{}", energy));
  }
}

void SetShown(Object* menu, bool shown) {
  if (menu != nullptr) {
    menu->SetActive(shown);
  }
}

}  // namespace

void ModeMenus::Bind(Binder& bind) {
  // These parts may stay null, which is why the openers test their menu and the rest go through
  // SetShown or ShowEnergy.
  BIND_OPTIONAL(OBJ_ChallengeMenu, OBJ_ChallengeMapSelect, OBJ_SMissionMenu, OBJ_SMissionSelectMenu,
                OBJ_WeeklyBossMenu, OBJ_RaidMene, TXT_NeedEnergyChall, TXT_NeedEnergyRaid,
                TXT_sMissionTitle, TXT_sMissionInfo, missionPicture_);
  OPERATIONS(&ModeMenus::Go_ChallengeMode, &ModeMenus::Go_ChallengeMapSelect,
             &ModeMenus::Close_ChallengeMapSelect, &ModeMenus::Go_SpecialMission,
             &ModeMenus::Go_SpecialMissionSelect, &ModeMenus::Close_SpecialMission,
             &ModeMenus::Close_SpecialMissionSelect, &ModeMenus::Go_WeeklyBoss,
             &ModeMenus::Close_WeeklyBoss, &ModeMenus::Go_RaidMenu, &ModeMenus::Close_RaidMenu);
}

// The caller works out the stage condition and passes it in. Without trusted time the lock message
// is not shown, even for a locked mode, so the player gets one notice at a time.
bool ModeMenus::MayOpen(bool unlocked, int stage) {
  if (!GM->notices->RequireTrustedTime()) {
    return false;
  }
  if (!unlocked) {
    GM->notices->Go_LockMessagePopup(stage);
  }
  return unlocked;
}

// The menu must not be null: each opener tests it first. IconBtn_MapBack is hidden here and
// nothing in ReturnToMap brings it back, so every closer that leads to the map has to show it
// again.
void ModeMenus::CoverMap(Object* menu, bool medals) {
  GM->AS_click->Play();
  menu->Show();
  GM->stageMap->Off_MapMenu();
  ShowSlot(IconBtn_MapBack, false);
  if (medals) {
    GM->wallet->MoveMedalCounterTo(menu);
  }
}

// The last step of the closers that lead to the map. It leaves the icon slots and the menu itself
// alone, so the caller must have dealt with both.
void ModeMenus::ReturnToMap() {
  GM->GS = GameState::MapMenu;
  GM->stageMap->On_MapMenu();
  GM->backKey->LockBriefly();
}

void ModeMenus::Go_ChallengeMode() {
  // The comparison is strict: with kChallengeStage at 11, a last cleared level of 11 is refused
  // and 12 gets in. The gate comes before the null test, so the notices appear even if the menu is
  // not bound.
  if (!MayOpen(GM->NUM_lastClearLevel > kChallengeStage, kChallengeStage) ||
      OBJ_ChallengeMenu == nullptr) {
    return;
  }
  GM->GS = GameState::ChallengeMenu;
  CoverMap(OBJ_ChallengeMenu, true);
  ShowSlot(IconBtn_MedalShopShortcut, true);
  GM->OBJ_Alarm[Alarm_Challenge]->Hide();
  // A stored stage of 0 or less for challenge 1 means that none has been set. The stages must be
  // chosen before StartChallenge runs.
  if (kChallengeStagePref[1].Get() <= 0) {
    GM->challengeMode->Set_ChallengeStage();
  }
  GM->challengeMode->StartChallenge();
}

void ModeMenus::Go_ChallengeMapSelect(int difficulty) {
  if (OBJ_ChallengeMapSelect == nullptr) {
    return;
  }
  GM->GS = GameState::ChallengeMapselect;
  SetShown(OBJ_ChallengeMenu, false);
  ShowSlot(IconBtn_MedalShopShortcut, false);
  OBJ_ChallengeMapSelect->Show();
  // Difficulty 0 costs 4 energy and difficulty 2 costs 6.
  GM->NUM_needEnergy = difficulty + kChallengeEnergy;
  ShowEnergy(TXT_NeedEnergyChall, GM->NUM_needEnergy);
  GM->challengeMode->NUM_tempDiifcult = std::clamp(difficulty, 0, 2);
  GM->challengeMode->Challenge_MissionCheck();
}

// Goes back one level, to the challenge menu. The map stays covered, so ReturnToMap has no place
// here, and the craft choice is dropped before the menus swap.
void ModeMenus::Close_ChallengeMapSelect() {
  GM->challengeMode->Reset_plane();
  GM->craftPicker->Close_SelectMenu();
  GM->GS = GameState::ChallengeMenu;
  SetShown(OBJ_ChallengeMapSelect, false);
  SetShown(OBJ_ChallengeMenu, true);
  ShowSlot(IconBtn_MedalShopShortcut, true);
  GM->wallet->ShowPlusButtons(true);
}

void ModeMenus::Go_SpecialMission() {
  if (!MayOpen(GM->NUM_lastClearLevel > kSpecialMissionStage, kSpecialMissionStage) ||
      OBJ_SMissionMenu == nullptr) {
    return;
  }
  GM->GS = GameState::SpecialMission;
  CoverMap(OBJ_SMissionMenu, true);
  ShowSlot(IconBtn_MedalShopShortcut, true);
  ShowSlot(IconBtn_Back, true);
  GM->OBJ_Alarm[Alarm_SpecialMission]->Hide();
  GM->gameMode->Check_sMissionResult();
}

void ModeMenus::Go_SpecialMissionSelect(int Mode) {
  // Mode counts from 1 while the texts and pictures count from 0, hence Mode - 1 below: mission 3
  // reads entry 2 and shows picture 2 alone. The range test keeps that index valid.
  if (OBJ_SMissionSelectMenu == nullptr || Mode < SMission_Mode1 || Mode > SMission_Mode4) {
    return;
  }
  GM->GS = GameState::SpecialMissionSelect;
  SetShown(OBJ_SMissionMenu, false);
  OBJ_SMissionSelectMenu->Show();
  ShowSlot(IconBtn_MapBack, true);
  ShowSlot(IconBtn_MedalShopShortcut, false);
  if (TXT_sMissionTitle != nullptr && TXT_sMissionInfo != nullptr) {
    TXT_sMissionTitle->SetText(GM->LocalMng->STR_sMissionName[Mode - 1]);
    TXT_sMissionInfo->SetText(GM->LocalMng->STR_sMissionInfo[Mode - 1]);
  }
  for (std::size_t index = 0; index < missionPicture_.size(); ++index) {
    missionPicture_[index]->SetActive(static_cast<int>(index) == Mode - 1);
  }
  // Stays set when the selection closes. Close_SpecialMission puts it back to SMission_None on the
  // way to the map.
  GM->NUM_gameMode = Mode;
  SetShown(GM->gameMode->OBJ_selectMenu, true);
  SetShown(GM->gameMode->OBJ_resultMenu, false);
  GM->gameMode->Select_Difficulty(kModeDifficultPref[Mode].Index(kMissionDifficulties));
}

// Undoes the icon slots in reverse: IconBtn_MapBack goes and the medal shop returns, as the
// mission menu had them.
void ModeMenus::Close_SpecialMissionSelect() {
  GM->GS = GameState::SpecialMission;
  SetShown(OBJ_SMissionSelectMenu, false);
  SetShown(OBJ_SMissionMenu, true);
  ShowSlot(IconBtn_MapBack, false);
  ShowSlot(IconBtn_MedalShopShortcut, true);
}

// Also closes the challenge menu, which the back key leaves through here.
void ModeMenus::Close_SpecialMission() {
  SetShown(OBJ_SMissionMenu, false);
  SetShown(OBJ_ChallengeMenu, false);
  ShowSlot(IconBtn_Back, false);
  ShowSlot(IconBtn_MedalShopShortcut, false);
  ShowSlot(IconBtn_MapBack, true);
  GM->NUM_gameMode = SMission_None;
  ReturnToMap();
}

void ModeMenus::Go_WeeklyBoss() {
  if (!MayOpen(GM->NUM_lastClearLevel > kWeeklyBossStage, kWeeklyBossStage) ||
      OBJ_WeeklyBossMenu == nullptr) {
    return;
  }
  GM->GS = GameState::WeeklyBoss;
  CoverMap(OBJ_WeeklyBossMenu, true);
  ShowSlot(IconBtn_MedalShopShortcut, true);
  GM->OBJ_Alarm[Alarm_WeeklyBoss]->Hide();
  GM->weeklyBoss->Check_Weekly();
}

void ModeMenus::Close_WeeklyBoss() {
  SetShown(OBJ_WeeklyBossMenu, false);
  ShowSlot(IconBtn_Back, false);
  ShowSlot(IconBtn_MedalShopShortcut, false);
  ShowSlot(IconBtn_MapBack, true);
  GM->OK_weeklyBoss = false;
  ReturnToMap();
}

void ModeMenus::Go_RaidMenu(bool isLobby) {
  if (!GM->notices->RequireTrustedTime()) {
    return;
  }
  // The time gate runs once ahead of MayOpen so that the badge stays while there is no trusted
  // time. Past it, the badge goes even if the stage gate then refuses.
  GM->OBJ_Alarm[Alarm_Raid]->Hide();
  if (!MayOpen(kStageRecordPref[kRaidStage].Get() >= 1, kRaidStage) || OBJ_RaidMene == nullptr) {
    return;
  }
  GM->GS = GameState::RaidMenu;
  CoverMap(OBJ_RaidMene, false);
  SetShown(GM->raid->OBJ_StartMenu, true);
  SetShown(GM->raid->OBJ_CompleteMenu, false);
  // Has to follow the two calls above, because BossHpCheck chooses again between the start and the
  // complete menu. Without isLobby the start menu stays up as set.
  if (isLobby) {
    GM->raid->BossHpCheck();
  }
  GM->NUM_needEnergy = kRaidEnergy;
  ShowEnergy(TXT_NeedEnergyRaid, kRaidEnergy);
  GM->dailyReward->ShowRaidCountdown();
}

void ModeMenus::Close_RaidMenu() {
  GM->raid->Reset_plane();
  GM->craftPicker->Close_SelectMenu();
  SetShown(OBJ_RaidMene, false);
  ShowSlot(IconBtn_MapBack, true);
  ShowSlot(IconBtn_Back, false);
  ReturnToMap();
}

// The result can be null for a listed state too, when that menu is not bound.
Object* ModeMenus::MenuOf(GameState state) const {
  switch (state) {
    case GameState::ChallengeMenu:
      return OBJ_ChallengeMenu;
    case GameState::SpecialMission:
      return OBJ_SMissionMenu;
    case GameState::WeeklyBoss:
      return OBJ_WeeklyBossMenu;
    default:
      return nullptr;
  }
}

// Only visibility changes; GM->GS and the chosen mission stay as they were.
void ModeMenus::CoverSpecialMissionSelect(bool covered) {
  SetShown(OBJ_SMissionSelectMenu, !covered);
}

void ModeMenus::CoverWeeklyBoss(bool covered) {
  SetShown(OBJ_WeeklyBossMenu, !covered);
}
