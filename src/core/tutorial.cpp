#include "core/tutorial.h"

#include <algorithm>

#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "core/level_select.h"
#include "core/lobby.h"
#include "core/stage_map.h"
#include "core/stage_panel.h"
#include "hangar/craft_card.h"
#include "hangar/roster.h"
#include "modes/challenge_mode.h"
#include "modes/mode_prefs.h"
#include "modes/special_mission_rules.h"
#include "online/social_mnger.h"
#include "platform/services/services.h"
#include "rewards/daily_reward.h"
#include "rewards/random_box.h"
#include "rewards/rewards_prefs.h"
#include "settings/options.h"
#include "shop/hero_packs.h"

REGISTER_COMPONENT(Tutorial);

namespace {

// When the star-reward lesson began, in the device's local time.
const Pref<std::string> kBeginnerTimePref{"beginnerTime"};

// The fighter's and the drone's first upgrades are free up to this level.
constexpr int kFreeUpgradeLevel = 3;

bool Cleared(int stage) {
  return kStageRecordPref[stage].Get() > 0;
}

bool NoSpecialMissionPlayed() {
  for (int mission = 1; mission <= kSpecialMissionCount; ++mission) {
    if (kSMissionResultPref[mission].Exists()) {
      return false;
    }
  }
  return true;
}

bool TrustedTime() {
  return GM->dailyReward->OK_ServerTime;
}

// Pressable by a finger now: shown, enabled, and the frontmost touchable at its middle.
bool CanBePressed(const Object* target) {
  if (target == nullptr || !target->IsActive()) {
    return false;
  }
  auto* button = target->FindInParents<Button>();
  if (button == nullptr || !button->IsInteractable()) {
    return false;
  }
  const Vec2 point = Canvas::PointOf(*target);
  return kCanvasRect.Contains(point) && TouchRouter::TouchableAt(point) == button;
}

Object* StageButton(int stage) {
  const int index = std::clamp(stage, 1, kStageCount) - 1;
  LevelSelect* level = GM->stageMap->OBJ_LevelSelectBtn[index];
  return level != nullptr ? level->object : nullptr;
}

}  // namespace

void Tutorial::Bind(Binder& bind) {
  BIND(hand_, upgradeHand_, upgradeHint_, hangarTabRing_, hangarRings_, upgradeRing_,
       dronePageRing_, leaveRing_, questTabLocks_, afterUpgrades_, sideGroups_, afterFirstPlay_,
       lobbyExtras_, modeIcons_, endlessMark_, OBJ_colletStarUi);
  BIND(TXT_playerNeedCoins, TXT_droneNeedCoins);
  BIND_OPTIONAL(OBJ_WeekAttendIcon);
}

void Tutorial::OnUpdate() {
  // A lesson asks for the key again each frame; one that stops asking lets it go.
  if (holdingBack_ && !holdAsked_) {
    LetGo();
  }
  holdAsked_ = false;
  // A lesson that has pointed and ended still leaves its hand: it steps aside while a popup covers
  // the button and comes back when the popup closes.
  if (handTarget_) {
    Show(*hand_, handTarget_.Get());
  }
  if (upgradeHandTarget_) {
    hangarRings_->SetActive(Show(*upgradeHand_, upgradeHandTarget_.Get()));
  }
  const bool shown = GM->OBJ_MainCanvas->IsActive();
  if (shown == canvasShown_) {
    return;
  }
  canvasShown_ = shown;
  if (!shown) {
    // A run has begun, and the back key is the run's. Its result starts whatever lesson follows.
    StopAllRoutines();
    holdingBack_ = false;
    HideGuides();
  } else if (!Cleared(1)) {
    // The first flight was lost or left: lead the player back into it.
    Tutorial_Start();
  }
}

void Tutorial::OnDisable() {
  HideHand();
}

void Tutorial::Tutorial_Start() {
  SetEnabled(true);
  StopAllRoutines();
  LetGo();
  HideGuides();
  OBJ_colletStarUi->Hide();
  ShowModeIcons(false);
  ShowSideGroups(false);
  if (!Cleared(1)) {
    afterFirstPlay_->Hide();
    afterUpgrades_->Hide();
    SetQuestTabLocked(true);
    GM->OBJ_Alarm[Alarm_Option]->Hide();
    GM->OBJ_Alarm[Alarm_Account]->Hide();
    for (Object* extra : lobbyExtras_) {
      extra->Hide();
    }
    GM->randomBox->OBJ_MainShopAlarm->Parent()->Hide();
    StartRoutine(&Tutorial::Tutorial_Play);
  } else {
    questTabLocks_.front()->Hide();
    if (GM->NUM_PlayerLevel[0] == 0) {
      StartRoutine(&Tutorial::Tutorial_Upgrade);
    }
  }
  tutoCheck();
}

void Tutorial::tutoCheck() {
  if (Cleared(kLastStage)) {
    SetQuestTabLocked(false);
    OBJ_colletStarUi->Show();
    ShowModeIcons(true);
    if (!OK_challengeTuto) {
      StartRoutine(&Tutorial::Tutorial_Challenge);
    } else {
      FinishLesson();
    }
    return;
  }
  if (!Cleared(5)) {
    SetQuestTabLocked(true);
  } else {
    if (kStarRewardPref.Get() <= 0) {
      SetQuestTabLocked(false);
      kBeginnerTimePref.Set(Outside().clock->Now().Format());
      StartRoutine(&Tutorial::Tutorial_StarReward);
    }
    OBJ_colletStarUi->Show();
    ShowModeIcons(true);
  }
  if (Cleared(2)) {
    ShowSideGroups(true);
  }
}

void Tutorial::Start_sMission() {
  SetEnabled(true);
  StartRoutine(&Tutorial::Tutorial_sMission);
}

void Tutorial::FollowUpVictory() {
  const int next = GM->NUM_lastClearLevel;
  const bool easy = GM->NUM_currentDifficulty == Difficulty_Easy;
  // A lesson follows the first victory, reaching stage 6 with no star reward taken yet, and a win
  // of the last stage on Easy while no challenge is done.
  const bool lessonDue = (next == 2 && !Cleared(2)) || (next == 6 && kStarRewardPref.Get() <= 0) ||
                         (next == kLastStage + 1 && GM->NUM_currentLevel == kLastStage && easy &&
                          GM->challengeMode->NUM_challengeDone[0] == 0);
  if (lessonDue) {
    Tutorial_Start();
  } else if (next == 21 && GM->NUM_currentLevel == 20 && easy && NoSpecialMissionPlayed()) {
    Start_sMission();
  }
}

// The first flight: from the lobby's start button to stage 1 and its start button.
Routine Tutorial::Tutorial_Play() {
  using enum GameState;
  co_await WaitForSeconds(0.1f);
  SetMapScrolling(false);
  while (true) {
    GM->OBJ_IconBtn[IconBtn_MapBack]->Hide();
    if (GM->stagePanel->OBJ_ResultMenu->IsActive()) {
      StartRoutine(&Tutorial::Tutorial_GameOver);
      co_return;
    }
    if (GM->GS == MapSelectMenu) {
      SetMapScrolling(true);
      PointAt(ButtonOf("GameStart"), false);
      co_return;
    }
    if (GM->GS == MapMenu) {
      PointAt(StageButton(1), true);
    } else {
      PointAt(GM->GS == Lobby ? ButtonOf("Go_Map") : nullptr, true);
    }
    co_await NextFrame();
  }
}

// After the first flight's result: back to the map, and into stage 1 again.
Routine Tutorial::Tutorial_GameOver() {
  using enum GameState;
  co_await WaitForSeconds(0.1f);
  SetMapScrolling(false);
  while (true) {
    GM->OBJ_IconBtn[IconBtn_MapBack]->Hide();
    const bool result = GM->stagePanel->OBJ_ResultMenu->IsActive();
    if (GM->GS == MapSelectMenu && !result) {
      SetMapScrolling(true);
      PointAt(ButtonOf("GameStart"), false);
      co_return;
    }
    if (GM->GS == MapMenu) {
      GM->stagePanel->OBJ_ResultMenu->Hide();
      SetMapScrolling(false);
      PointAt(StageButton(1), true);
    } else if (GM->GS == MapSelectMenu) {
      PointAt(ButtonOf("Back_IconBar"), true);
    } else {
      PointAt(GM->GS == Lobby ? ButtonOf("Go_Map") : nullptr, true);
    }
    co_await NextFrame();
  }
}

// Into the hangar, from the lobby or by way of the lobby from the map.
Routine Tutorial::Tutorial_Upgrade() {
  using enum GameState;
  LetGo();
  upgradeHint_->Hide();
  hangarTabRing_->Hide();
  while (true) {
    ShowSideGroups(false);
    GM->randomBox->OBJ_MainShopAlarm->Parent()->Hide();
    if (GM->GS == UpgradeMenu) {
      upgradeHint_->Hide();
      hangarTabRing_->Hide();
      upgradeRing_->Show();
      PlaceUpgradeHand(ButtonOf("Upgrade_Player"));
      StartRoutine(&Tutorial::Tutorial_Upgrade2);
      co_return;
    }
    bool pointed = false;
    if (GM->GS == Lobby) {
      pointed = PlaceUpgradeHand(ButtonOf("Go_UpgradeMunu"));
      hangarTabRing_->SetActive(pointed);
      GM->OBJ_Alarm[Alarm_Upgrade]->Hide();
    } else if (GM->GS == MapMenu) {
      pointed = PlaceUpgradeHand(ButtonOf("Back_IconBar"));
      hangarTabRing_->Hide();
      GM->OBJ_IconBtn[IconBtn_MapBack]->Hide();
    } else {
      PlaceUpgradeHand(nullptr);
    }
    upgradeHint_->SetActive(pointed);
    if (pointed) {
      HoldBack();
    }
    co_await NextFrame();
  }
}

// The first fighter's three free upgrades. Like the two steps after it, it ends only by reaching
// its level: a player who leaves the hangar early is led back into it from the lobby.
Routine Tutorial::Tutorial_Upgrade2() {
  while (GM->NUM_PlayerLevel[0] < kFreeUpgradeLevel) {
    ShowFreePrice(TXT_playerNeedCoins);
    PointIntoHangar(ButtonOf("Upgrade_Player"));
    co_await NextFrame();
  }
  // The card's own price takes the place of the free word.
  GM->roster->Fighter(0).PlayerText();
  upgradeRing_->Hide();
  dronePageRing_->Show();
  StartRoutine(&Tutorial::Tutorial_Upgrade3);
}

// The drone page.
Routine Tutorial::Tutorial_Upgrade3() {
  while (!GM->OK_dronMenu) {
    PointIntoHangar(ButtonOf("Go_DronUpgrade"));
    co_await NextFrame();
  }
  upgradeRing_->Show();
  dronePageRing_->Hide();
  StartRoutine(&Tutorial::Tutorial_Upgrade4);
}

// The first drone's three free upgrades. They are free only while it is the equipped drone, so a
// player who has equipped another goes straight on to leaving the hangar.
Routine Tutorial::Tutorial_Upgrade4() {
  while (GM->NUM_DroneLevel[0] < kFreeUpgradeLevel && GM->NUM_currentDrone == 0) {
    ShowFreePrice(TXT_droneNeedCoins);
    PointIntoHangar(ButtonOf("Upgrade_Drone"));
    co_await NextFrame();
  }
  GM->roster->Drone(0).DroneText();
  upgradeRing_->Hide();
  leaveRing_->Show();
  StartRoutine(&Tutorial::Tutorial_Upgrade5);
}

// Out of the hangar; the lesson ends once it is left.
Routine Tutorial::Tutorial_Upgrade5() {
  ShowSideGroups(false);
  while (GM->GS == GameState::UpgradeMenu) {
    PlaceUpgradeHand(ButtonOf("Go_Lobby"));
    co_await WaitForSeconds(0.1f);
    co_await NextFrame();
  }
  EndUpgrades();
}

void Tutorial::EndUpgrades() {
  PlaceUpgradeHand(nullptr);
  upgradeHint_->Hide();
  hangarTabRing_->Hide();
  upgradeRing_->Hide();
  dronePageRing_->Hide();
  leaveRing_->Hide();
  GM->roster->AlarmCheck_Upgrade();
  afterUpgrades_->Show();
  GM->social->SetAchievement_Tutorial();
  GM->OK_dronMenu = false;
  StartRoutine(&Tutorial::Tutorial_Play2);
}

// The second flight, to the next stage; on its panel the lobby is given back in full.
Routine Tutorial::Tutorial_Play2() {
  using enum GameState;
  SetMapScrolling(false);
  while (true) {
    if (GM->GS == MapSelectMenu) {
      afterFirstPlay_->Show();
      for (Object* extra : lobbyExtras_) {
        extra->Show();
      }
      GM->options->ShowHints();
      ShowSideGroups(true);
      GM->randomBox->OBJ_MainShopAlarm->Parent()->Show();
      GM->heroPacks->Check_HeroPackIcon();
      if (OBJ_WeekAttendIcon != nullptr) {
        OBJ_WeekAttendIcon->Show();
      }
      SetMapScrolling(true);
      PointAt(ButtonOf("GameStart"), false);
      co_return;
    }
    if (GM->GS == MapMenu) {
      PointAt(StageButton(GM->NUM_lastClearLevel), true);
    } else {
      PointAt(GM->GS == Lobby ? ButtonOf("Go_Map") : nullptr, false);
    }
    co_await NextFrame();
  }
}

// The first star reward, taken on the map.
Routine Tutorial::Tutorial_StarReward() {
  using enum GameState;
  co_await WaitForSeconds(0.1f);
  LetGo();
  while (true) {
    ShowSideGroups(false);
    if (GM->GS == StarRewardMenu) {
      if (kStarRewardPref.Get() > 0) {
        PointAt(nullptr, false);
        StartRoutine(&Tutorial::Tutorial_StarReward2);
        co_return;
      }
      PointAt(ButtonOf("GetStarReward"), false);
    } else if (GM->GS == MapMenu) {
      PointAt(ButtonOf("Go_StarRewardMenu"), true);
    } else {
      PointAt(GM->GS == Lobby ? ButtonOf("Go_Map") : nullptr, false);
    }
    co_await NextFrame();
  }
}

Routine Tutorial::Tutorial_StarReward2() {
  while (GM->GS == GameState::StarRewardMenu) {
    co_await NextFrame();
  }
  StartRoutine(&Tutorial::Tutorial_DailyMission);
}

// Back to the lobby and into the daily missions.
Routine Tutorial::Tutorial_DailyMission() {
  using enum GameState;
  co_await WaitForSeconds(0.1f);
  while (true) {
    ShowSideGroups(false);
    if (GM->OK_DailyRewardMenu) {
      // The daily reward has the player's attention now; the lesson is dropped.
      FinishLesson();
      co_return;
    }
    if (GM->GS == DailyMissionMenu) {
      FinishLesson();
      GM->lobby->StartRoutine(&Lobby::Tutorial_FirstBuyReward);
      co_return;
    }
    if (GM->GS == Lobby) {
      PointAt(ButtonOf("Go_DailyMission"), true);
    } else {
      PointAt(GM->GS == MapMenu ? ButtonOf("Back_IconBar") : nullptr, true);
    }
    co_await NextFrame();
  }
}

// The first daily challenge: its icon on the map, its first challenge, then a fighter and a drone.
Routine Tutorial::Tutorial_Challenge() {
  using enum GameState;
  OK_planeOn = false;
  co_await WaitForSeconds(0.1f);
  GM->OBJ_Alarm[Alarm_Challenge]->Show();
  ChallengeMode& challenge = *GM->challengeMode;
  while (true) {
    ShowSideGroups(false);
    if (GM->GS == ChallengeMapselect) {
      const bool picking = GM->OK_raidSelectPopup;
      if (!challenge.OK_planeEquip && !challenge.OK_droneEquip) {
        OK_planeOn = OK_planeOn || picking;
        // At the slot's button: the slot's picture shows only once a craft is chosen.
        PointAt(picking ? nullptr : ButtonOf("Go_PlaneMenu"), false);
      } else if (challenge.OK_planeEquip && !challenge.OK_droneEquip && OK_planeOn) {
        PointAt(picking ? nullptr : ButtonOf("Go_DroneMenu"), false);
      } else {
        OK_challengeTuto = true;
        FinishLesson();
        co_return;
      }
    } else if (GM->GS == ChallengeMenu) {
      PointAt(ButtonOf("Go_ChallengeMapSelect", "0"), false);
    } else if (GM->GS == MapMenu) {
      // Without the network time the challenges cannot open, so the key stays free.
      PointAt(ButtonOf("Go_ChallengeMode"), TrustedTime());
    } else {
      PointAt(GM->GS == Lobby ? ButtonOf("Go_Map") : nullptr, false);
    }
    co_await NextFrame();
  }
}

// The special missions, which open with stage 20.
Routine Tutorial::Tutorial_sMission() {
  using enum GameState;
  co_await WaitForSeconds(0.1f);
  GM->OBJ_Alarm[Alarm_SpecialMission]->Show();
  // The endless modes open with stage 20 as well.
  endlessMark_->Show();
  while (true) {
    ShowSideGroups(false);
    if (GM->GS == SpecialMission) {
      FinishLesson();
      co_return;
    }
    if (GM->GS == MapMenu) {
      PointAt(ButtonOf("Go_SpecialMission"), TrustedTime());
    } else {
      PointAt(GM->GS == Lobby ? ButtonOf("Go_Map") : nullptr, false);
    }
    co_await NextFrame();
  }
}

bool Tutorial::Show(Object& hand, Object* target) {
  const bool pressable = CanBePressed(target);
  hand.SetActive(pressable);
  if (pressable) {
    hand.SetPosition(target->Position());
  }
  return pressable;
}

void Tutorial::HideHand() {
  handTarget_ = nullptr;
  hand_->Hide();
}

bool Tutorial::PointAt(Object* target, bool holdBack) {
  handTarget_ = target;
  const bool pressable = Show(*hand_, target);
  if (holdBack && pressable) {
    HoldBack();
  }
  return pressable;
}

void Tutorial::PointIntoHangar(Object* target) {
  using enum GameState;
  PlaceUpgradeHand(GM->GS == UpgradeMenu ? target
                   : GM->GS == Lobby     ? ButtonOf("Go_UpgradeMunu")
                                         : nullptr);
}

bool Tutorial::PlaceUpgradeHand(Object* target) {
  upgradeHandTarget_ = target;
  const bool pressable = Show(*upgradeHand_, target);
  hangarRings_->SetActive(pressable);
  if (pressable) {
    hangarRings_->SetPosition(target->Position());
  }
  return pressable;
}

void Tutorial::HoldBack() {
  GM->OK_backLock = true;
  lockWrites_ = GM->OK_backLock.Writes();
  holdingBack_ = true;
  holdAsked_ = true;
}

void Tutorial::LetGo() {
  // Only a lock of the lessons' own, and only while nobody has written it since: a popup that
  // locked the key over the lesson keeps it locked.
  if (holdingBack_ && GM->OK_backLock.Writes() == lockWrites_) {
    GM->OK_backLock = false;
  }
  holdingBack_ = false;
  holdAsked_ = false;
}

void Tutorial::FinishLesson() {
  LetGo();
  HideHand();
  ShowSideGroups(true);
  SetEnabled(false);
}

void Tutorial::HideGuides() {
  HideHand();
  PlaceUpgradeHand(nullptr);
  for (Object* guide : {upgradeHint_.Get(), hangarTabRing_.Get(), upgradeRing_.Get(),
                        dronePageRing_.Get(), leaveRing_.Get()}) {
    guide->Hide();
  }
}

void Tutorial::SetMapScrolling(bool enabled) {
  GM->stageMap->Scroll_mapSelect->SetEnabled(enabled);
}

void Tutorial::SetQuestTabLocked(bool locked) {
  for (Object* lock : questTabLocks_) {
    lock->SetActive(locked);
  }
  GM->OBJ_IconBtn[IconBtn_Quest]->Get<Button>()->SetInteractable(!locked);
}

void Tutorial::ShowModeIcons(bool shown) {
  for (Object* icon : modeIcons_) {
    icon->SetActive(shown);
  }
}

void Tutorial::ShowSideGroups(bool shown) {
  for (Object* group : sideGroups_) {
    group->SetActive(shown);
  }
}

void Tutorial::ShowFreePrice(Label* price) {
  if (price != nullptr) {
    price->SetKeyedText("@STR_upgrade[12]");
    price->color = Color(1, 1, 1, 1);
  }
}

Object* Tutorial::ButtonOf(std::string_view operation, std::string_view argument) {
  if (buttons_.empty()) {
    for (Button* button : GM->OBJ_MainCanvas->Parent()->FindAll<Button>()) {
      buttons_.emplace_back(button);
    }
  }
  for (Button* button : buttons_) {
    if (button == nullptr || !button->object->IsActive()) {
      continue;
    }
    for (const Action::Handler& handler : button->tap.handlers) {
      if (handler.operation == operation && (argument.empty() || handler.arguments == argument)) {
        return button->object;
      }
    }
  }
  return nullptr;
}
