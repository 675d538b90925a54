/*
 * Works out how far the player has come from the stage buttons' records, draws that on the map,
 * and moves between the map and the menus around it. StarCheck makes the full count and
 * NoteFirstClear adjusts it after one clear; both end in ShowProgress, and both keep their totals
 * in GM, where other screens read them. Go_Map is the common way in and also settles what a
 * cleared stage left to do, while Close_Map returns to the missions menu or the lobby. The reward
 * shortcuts go through LeaveForMap before they choose a stage.
 */
#include "core/stage_map.h"

#include <algorithm>

#include "core/back_key.h"
#include "core/game_mnger.h"
#include "core/level_select.h"
#include "core/lobby.h"
#include "core/palette.h"
#include "core/stage_panel.h"
#include "core/stage_result.h"
#include "hangar/evolution.h"
#include "hangar/roster.h"
#include "rewards/reward_menus.h"
#include "rewards/star_reward.h"
#include "settings/support.h"
#include "shop/shop_menus.h"

REGISTER_COMPONENT(StageMap);

namespace {

// Beyond stage 20, too few stars means nothing is selected and the player simply stays on the map.
void ChooseIfGateIsMet(LevelSelect& stage) {
  // The first gate is left to say so itself: its popup shows the way to more stars.
  constexpr int kFirstGate = 20;
  if (stage.NUM_level <= kFirstGate || GM->NUM_stars >= StarGateOf(stage.NUM_level)) {
    stage.SelectLevel();
  }
}

}  // namespace

void StageMap::Bind(Binder& bind) {
  BIND(OBJ_LevelSelectBtn, OBJ_LevelSelectBtn_Plane, Scroll_mapSelect, OBJ_MapMenu,
       OBJ_selectLevelImg, TXT_stars, hiddenByMap_);
  // Picture and lock are read only for icons with an opening stage. The others leave both
  // references unset, so SlideIconsIn tests opensAt before touching them.
  bind.Each("edge-icon", [this](Binder& row) {
    EdgeIcon& icon = icons_.emplace_back();
    row.Fields("slider, fromX, toX, delay, opensAt", icon.slider, icon.fromX, icon.toX, icon.delay,
               icon.opensAt);
    if (icon.opensAt > 0) {
      row.Fields("picture, lock", icon.picture, icon.lock);
    }
  });
  OPERATIONS(&StageMap::Go_Map, &StageMap::Close_Map, &StageMap::Go_RewardLevel,
             &StageMap::Go_PieceRewardLevel);
}

// Campaign stages count up to the first one without a star, and that stage becomes
// NUM_lastClearLevel: stars of 3, 2, 0 on stages 1 to 3 give 5 stars and level 3. Once each stage
// has a star, it is the last stage. The plane stages are independent of that order, so their loop
// never stops early.
void StageMap::StarCheck() {
  GM->NUM_stars = 0;
  for (LevelSelect* stage : OBJ_LevelSelectBtn) {
    stage->LevelStarCheck();
    GM->NUM_stars += stage->savedStar;
    GM->NUM_lastClearLevel = stage->NUM_level;
    if (stage->savedStar == 0) {
      break;
    }
  }
  for (LevelSelect* stage : OBJ_LevelSelectBtn_Plane) {
    stage->LevelStarCheck();
    GM->NUM_stars += stage->savedStar;
  }
  ShowProgress();
}

// One difficulty cleared is worth one star, so the total rises by one without a recount. Progress
// moves on only when the cleared stage is the campaign stage at the frontier; replaying an older
// one on a harder difficulty adds just the star.
void StageMap::NoteFirstClear(LevelSelect& stage) {
  stage.LevelStarCheck();
  ++GM->NUM_stars;
  if (stage.NUM_planeStage == 0 && stage.NUM_level == GM->NUM_lastClearLevel &&
      stage.NUM_level < kStageCount) {
    ++GM->NUM_lastClearLevel;
    // Levels count from 1 and the array from 0, so this index is the stage after the cleared one.
    // The check against kStageCount keeps it inside the array.
    Scroll_mapSelect->Reveal(*OBJ_LevelSelectBtn[stage.NUM_level]->object);
  }
  ShowProgress();
}

// NUM_lastClearLevel must be at least 1 here, because the marker is placed on the button at that
// number minus one.
void StageMap::ShowProgress() {
  TXT_stars->SetText(fmt::format("{} ", GM->NUM_stars));
  OBJ_selectLevelImg->SetPosition(
      OBJ_LevelSelectBtn[GM->NUM_lastClearLevel - 1]->object->Position());
  std::ranges::for_each(OBJ_LevelSelectBtn, [](LevelSelect* stage) { stage->ShowReach(); });
  std::ranges::for_each(OBJ_LevelSelectBtn_Plane, [](LevelSelect* stage) { stage->ShowReach(); });
}

void StageMap::Mission_AllClearCheck() {
  for (int index = 0; index < GM->NUM_lastClearLevel; ++index) {
    OBJ_LevelSelectBtn[index]->ShowMissionRing();
  }
  for (LevelSelect* stage : OBJ_LevelSelectBtn_Plane) {
    stage->ShowMissionRing();
  }
}

void StageMap::ScrollToProgress() {
  constexpr int kStagesAtTheFoot = 5;
  const float share = static_cast<float>(GM->NUM_lastClearLevel) / (kStageCount - 1);
  Scroll_mapSelect->SetPosition(GM->NUM_lastClearLevel > kStagesAtTheFoot ? share : 0);
}

void StageMap::On_MapMenu() {
  OBJ_MapMenu->Show();
}

void StageMap::Off_MapMenu() {
  OBJ_MapMenu->Hide();
}

void StageMap::Go_Map() {
  if (GM->GS == GameState::Gameplay) {
    return;
  }
  // The old state is kept while the new one is set, since it decides what follows: coming from the
  // stage panel after a clear runs the follow-up, and coming from the missions menu is remembered
  // for Close_Map.
  const GameState from = std::exchange(GM->GS, GameState::MapMenu);
  if (from == GameState::MapSelectMenu && GM->OK_stageClear) {
    FollowUpClear();
  }
  if (from == GameState::DailyMissionMenu) {
    GM->OK_fromMission = true;
  }
  GM->stagePanel->Close();
  GM->lobby->SetShown(false);
  for (Object* menu : hiddenByMap_) {
    menu->Hide();
  }
  On_MapMenu();
  GM->OBJ_IconBtn[IconBtn_MapBack]->Show();
  GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  GM->OBJ_IconBarMenu->Hide();
  GM->backKey->LockBriefly();
  GM->starReward->CheckStarReward();
  SlideIconsIn();
  GM->roster->ReportLevelUps();
}

void StageMap::FollowUpClear() {
  GM->support->OfferReviewIfDue();
  GM->roster->OfferEarnedFighter();
  if (GM->stageResult->OK_firstClear) {
    StartRoutine(&StageMap::Effect_UnlockNewPlaneStage);
  }
  // Resetting the flag makes the follow-up happen once per clear, however often the map is opened
  // afterwards.
  GM->OK_stageClear = false;
  GM->roster->AlarmCheck_Upgrade();
}

void StageMap::SlideIconsIn() {
  for (const EdgeIcon& icon : icons_) {
    // Stops a slide still running from an earlier opening, so that it can't pull the icon away
    // from its new starting place.
    KillTweens(icon.slider);
    icon.slider->localPosition.x = icon.fromX;
    TweenLocalX(icon.slider, icon.toX, 0.5f).With(Ease::OutBack).Delay(icon.delay);
    if (icon.opensAt > 0) {
      const bool open = GM->NUM_lastClearLevel >= icon.opensAt;
      icon.picture->color = open ? kWhite : kLockedColor;
      icon.lock->SetActive(!open);
    }
  }
}

// Applies only to an Easy clear of a campaign stage, which is what moves the frontier. A plane
// stage of level 10 is announced when NUM_lastClearLevel is 11, that is, once campaign stage 10 is
// cleared.
Routine StageMap::Effect_UnlockNewPlaneStage() {
  if (GM->NUM_currentLevel_Plane > 0 || GM->NUM_currentDifficulty != Difficulty_Easy) {
    co_return;
  }
  co_await WaitForSeconds(0.3f);
  for (LevelSelect* stage : OBJ_LevelSelectBtn_Plane) {
    if (stage->NUM_level + 1 == GM->NUM_lastClearLevel) {
      stage->AnnounceAsNew();
    }
  }
}

void StageMap::Close_Map() {
  GM->OBJ_IconBtn[IconBtn_MapBack]->Hide();
  GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  GM->OBJ_IconBarMenu->Show();
  GM->OK_stageClear = false;
  // Reads the flag and clears it in one go, so the way back to the missions menu is taken only
  // once.
  if (std::exchange(GM->OK_fromMission, false)) {
    GM->rewardMenus->Go_DailyMission();
  } else {
    GM->lobby->Go_Lobby();
  }
}

void StageMap::LeaveForMap() {
  GM->shopMenus->Close_ShopPopup();
  GM->evolution->Close_EvolveInfoMenu();
  GM->lobby->Go_Lobby();
  Go_Map();
}

// Num_RewardDiffLevel is the record at which a stage stops counting: with 2, the first campaign
// stage whose record is 0 or 1 is chosen. If there is none, the player is just left on the map.
void StageMap::Go_RewardLevel() {
  LeaveForMap();
  const auto* stage = std::ranges::find_if(OBJ_LevelSelectBtn, [](const LevelSelect* candidate) {
    return candidate->Record().Get() < GM->Num_RewardDiffLevel;
  });
  if (stage != OBJ_LevelSelectBtn.end()) {
    ChooseIfGateIsMet(**stage);
  }
}

void StageMap::Go_PieceRewardLevel() {
  const bool drones = GM->OK_dronMenu;
  // Menu choices count from 0 and stage rewards from 1, hence the added 1. The choice is taken
  // before LeaveForMap closes the menus.
  const int wanted = (drones ? GM->NUM_tempUiDrone : GM->NUM_tempUiPlayer) + 1;
  // A stage qualifies if it is within reach, hands out the wanted piece, and has a record below 2
  // for drones or below 1 for fighters. Campaign stages are tried before plane stages.
  const auto stillPays = [&](const LevelSelect* stage) {
    return stage->NUM_level <= GM->NUM_lastClearLevel && stage->Record().Get() < (drones ? 2 : 1) &&
           (drones ? stage->NUM_rewardDrone : stage->NUM_rewardAirplane) == wanted;
  };
  LeaveForMap();
  const auto* stage = std::ranges::find_if(OBJ_LevelSelectBtn, stillPays);
  const auto* planeStage = std::ranges::find_if(OBJ_LevelSelectBtn_Plane, stillPays);
  if (stage != OBJ_LevelSelectBtn.end()) {
    ChooseIfGateIsMet(**stage);
  } else if (planeStage != OBJ_LevelSelectBtn_Plane.end()) {
    (*planeStage)->SelectLevel();
  }
}
