/*
 * Shows one map button from its saved record and opens the stage panel when it is chosen.
 * LevelStarCheck reads the record into savedStar, which ShowReach relies on, so it has to run
 * first. A NUM_planeStage other than 0 switches the button to the plane stages' records.
 */
#include "core/level_select.h"

#include <algorithm>

#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "core/notices.h"
#include "core/stage_panel.h"

REGISTER_COMPONENT(LevelSelect);

void LevelSelect::Bind(Binder& bind) {
  BIND(NUM_level, NUM_planeStage, NUM_rewardAirplane, NUM_rewardDrone, NUM_rewardGem, node_, ring_,
       OBJ_clearImg, star_, openSprite_, clearedSprite_, Eff_UnlockNewStage);
  BIND_OPTIONAL(gate_, gateStars_);
  OPERATIONS(&LevelSelect::SelectLevel);
}

Pref<int> LevelSelect::Record() const {
  // Both lists are indexed by NUM_level, so a plane stage is filed under the stage beside it, not
  // under its own place.
  return (NUM_planeStage != 0 ? kPlaneStageRecordPref : kStageRecordPref)[NUM_level];
}

Pref<std::string> LevelSelect::Missions() const {
  return (NUM_planeStage != 0 ? kPlaneMissionRecordPref : kMissionRecordPref)[NUM_level];
}

void LevelSelect::LevelStarCheck() {
  savedStar = std::clamp(Record().Get(), 0, static_cast<int>(star_.size()));
  OBJ_clearImg->SetActive(savedStar > 0);
  for (int index = 0; index < std::ssize(star_); ++index) {
    star_[index]->SetActive(index < savedStar);
  }
}

void LevelSelect::ShowReach() {
  // For NUM_level 5, the stage opens at NUM_lastClearLevel 5 and the plane stage beside it at 6.
  const bool reached = GM->NUM_lastClearLevel >= NUM_level + (NUM_planeStage != 0 ? 1 : 0);
  if (savedStar > 0) {
    node_->sprite = clearedSprite_;
  } else {
    node_->sprite = reached ? openSprite_ : Sprite("ui/stage_locked");
  }
  if (gate_) {
    gate_->SetActive(savedStar == 0 && StarGateOf(NUM_level) > 0);
    gateStars_->SetNumber(StarGateOf(NUM_level));
  }
}

void LevelSelect::ShowMissionRing() {
  ring_->fillAmount = MissionRecord::Parse(Missions().Get()).RingFill();
}

void LevelSelect::SelectLevel() {
  // The star gate is tested just where the stage is reached and has no record yet; otherwise the
  // panel opens whatever the star total.
  const bool isNext = GM->NUM_lastClearLevel >= NUM_level && kStageRecordPref[NUM_level].Get() <= 0;
  if (isNext && GM->NUM_stars < StarGateOf(NUM_level)) {
    GM->notices->Go_LockStarPopup(StarGateOf(NUM_level));
    return;
  }
  GM->stagePanel->Open(*this);
  Destroy(OBJ_newPlaneStageEff);
}

void LevelSelect::AnnounceAsNew() {
  GM->AS_Unlock->Play();
  // The earlier effect goes first, so repeated announcements do not pile up on the button.
  Destroy(OBJ_newPlaneStageEff);
  OBJ_newPlaneStageEff = Eff_UnlockNewStage.Instantiate(object);
}
