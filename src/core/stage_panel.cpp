/*
 * Fills the panel on which a stage's difficulty is chosen before the start. Open stores the stage
 * and copies its numbers into GM, shows the panel, and ends by selecting a difficulty.
 * SelectDifficulty then redraws whatever depends on that choice: rewards, missions and the start
 * area. The helpers read the stage pointer and GM->NUM_currentDifficulty instead of taking
 * parameters, so they need Open to have run first. A routine alongside keeps the energy price
 * coloured by whether the player can pay it.
 */
#include "core/stage_panel.h"

#include <algorithm>

#include "core/craft.h"
#include "core/energy.h"
#include "core/game_mnger.h"
#include "core/level_select.h"
#include "core/lobby.h"
#include "core/palette.h"
#include "core/stage_map.h"
#include "hangar/roster.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(StagePanel);

namespace {

// A goal of 100 percent has its own wording; other goals are set between the two halves of a text.
// The fourth line is the same in both cases.
std::array<std::string, MissionRecord::kFlagsOfDifficulty> MissionLines(int goal) {
  const LocalizingMnger& texts = *GM->LocalMng;
  if (goal == 100) {
    return {texts.STR_challengeMission[0], texts.STR_challengeMission[1],
            texts.STR_challengeMission[2], texts.STR_challengeMission[8]};
  }
  const std::string number = std::to_string(goal);
  return {texts.STR_bonusMission1_1 + number + texts.STR_bonusMission1_2,
          texts.STR_bonusMission2_1 + number + texts.STR_bonusMission2_2,
          texts.STR_bonusMission3_1 + number + texts.STR_bonusMission3_2,
          texts.STR_challengeMission[8]};
}

std::string LevelAdvice(const std::string& craft, int recommended, bool isShort) {
  const std::string advice = fmt::format("{} Lv.{}", craft, recommended);
  return isShort ? fmt::format("<color=red>{}</color>", advice) : advice;
}

}  // namespace

void StagePanel::Bind(Binder& bind) {
  BIND(OBJ_MapSelectMenu, OBJ_SelectMenu, OBJ_ResultMenu, OBJ_rewardIcon, OBJ_rewardCheck,
       rewardAmounts, TXT_mission, OBJ_missionClear, stagePicture_, TXT_currentLevel,
       TXT_energyPlay, OBJ_difficultySelectImg, OBJ_difficultyClearCheck, IMG_rewardAirplane,
       IMG_rewardDrone, TXT_missionReward, allClearIcon_, startControls_, OBJ_PlayBtnLock,
       TXT_difficultyLock, planeNotice_, planeNoticePicture_, planeNoticeName_, levelHint_,
       levelHintText_, upgradePointer_);
  OPERATIONS(&StagePanel::SelectDifficulty_Easy, &StagePanel::SelectDifficulty_Normal,
             &StagePanel::SelectDifficulty_Hard, &StagePanel::GameStart_Lock);
}

// The panel keeps only a pointer, so the button must outlive its use here. The level goes into GM
// before Go_MapSelect, which takes the energy price from it. NUM_rewardAirplane and
// NUM_rewardDrone count from 1 and must be set on campaign stages too, because they index texts
// and pictures.
void StagePanel::Open(LevelSelect& chosen) {
  stage = &chosen;
  GM->NUM_currentLevel = chosen.NUM_level;
  GM->NUM_currentLevel_Plane = chosen.NUM_planeStage;
  Go_MapSelect();

  const std::string& fighterName = GM->LocalMng->STR_playerName[chosen.NUM_rewardAirplane - 1];
  TXT_currentLevel->SetText(
      fmt::format("{} {} {}", GM->LocalMng->STR_gameMenu[0], chosen.NUM_level,
                  chosen.NUM_planeStage != 0 ? "<size=160>(" + fighterName + ")</size>" : ""));
  stagePicture_->sprite =
      Sprite(fmt::format("ground/ground_{:02}", BackgroundOfStage(chosen.NUM_level)));
  IMG_rewardAirplane->sprite = planeNoticePicture_->sprite =
      IMG_AirplanePiece(chosen.NUM_rewardAirplane - 1);
  IMG_rewardDrone->sprite = IMG_DronePiece(chosen.NUM_rewardDrone - 1);
  planeNoticeName_->SetText(fighterName);
  for (int difficulty = 0; difficulty < std::ssize(OBJ_difficultyClearCheck); ++difficulty) {
    OBJ_difficultyClearCheck[difficulty]->SetActive(difficulty < chosen.savedStar);
  }
  // The number of stars doubles as the index of the next difficulty: 1 star ticks entry 0 and
  // preselects difficulty 1. A fully cleared stage would point past the end, so it is held at
  // Hard.
  SelectDifficulty(std::min<int>(chosen.savedStar, Difficulty_Hard));
}

void StagePanel::Go_MapSelect() {
  // Must be set before the energy routine starts, as that loop runs only in this state.
  GM->GS = GameState::MapSelectMenu;
  GM->lobby->SetShown(false);
  GM->stageMap->Off_MapMenu();
  OBJ_MapSelectMenu->Show();
  OBJ_SelectMenu->Show();
  OBJ_ResultMenu->Hide();
  GM->OBJ_IconBtn[IconBtn_MapBack]->Show();
  GM->NUM_needEnergy = EnergyCostOf(GM->NUM_currentLevel);
  TXT_energyPlay->SetText(fmt::format("X{}", GM->NUM_needEnergy));
  RestartRoutine(&StagePanel::EnergyCheck_MapSelect);
  GM->roster->ReportLevelUps();
}

// Leaves GM->GS to the caller; StageMap::Go_Map has already changed it when it calls this, which
// also lets the energy routine end.
void StagePanel::Close() {
  OBJ_MapSelectMenu->Hide();
  upgradePointer_->Hide();
}

bool StagePanel::IsChoosing() const {
  return GM->GS == GameState::MapSelectMenu && OBJ_SelectMenu->IsActive();
}

// Looks again each second, so the price turns white soon after enough energy has come in, without
// the panel being reopened. Leaving the panel ends the loop as well.
Routine StagePanel::EnergyCheck_MapSelect() {
  while (GM->GS == GameState::MapSelectMenu && !GM->energy->CanCharge()) {
    TXT_energyPlay->color = kShortColor;
    co_await WaitForSeconds(1);
  }
  TXT_energyPlay->color = kWhite;
}

void StagePanel::SelectDifficulty_Easy() {
  SelectDifficulty(Difficulty_Easy);
}

void StagePanel::SelectDifficulty_Normal() {
  SelectDifficulty(Difficulty_Normal);
}

void StagePanel::SelectDifficulty_Hard() {
  SelectDifficulty(Difficulty_Hard);
}

// The difficulty and the goals are stored first because the calls below read them from GM. All
// three missions share one percentage, which is why Mission_Check can build its lines from
// bonusMission1 alone.
void StagePanel::SelectDifficulty(int difficulty) {
  GM->NUM_currentDifficulty = difficulty;
  OBJ_difficultySelectImg->SetPosition(
      OBJ_difficultyClearCheck.at(difficulty)->Parent()->Position());
  GM->bonusMission1 = GM->bonusMission2 = GM->bonusMission3 =
      MissionTermsOf(stage->NUM_level, difficulty).goalPercent;
  ShowRewards();
  Mission_Check(MissionRecord::Parse(stage->Missions().Get()));
  ShowMissionRewards();
  ShowStartArea();
}

void StagePanel::ShowRewards() {
  const int difficulty = GM->NUM_currentDifficulty;
  const FirstClearReward reward = FirstClearRewardOf(stage->NUM_level, difficulty);
  // The order must match OBJ_rewardIcon. Entry 3 is always 0 and so stays hidden, and gems appear
  // only on Hard.
  const std::array<int, kRewardIconCount> amounts = {
      reward.coins, reward.planePieces, difficulty == Difficulty_Hard ? stage->NUM_rewardGem : 0, 0,
      reward.dronePieces};
  // Plane pieces and drone pieces share the place at -200, so a stage paying both would draw one
  // over the other.
  constexpr std::array<float, kRewardIconCount> kPlaces = {200, -200, 0, 0, -200};
  for (int icon = 0; icon < kRewardIconCount; ++icon) {
    OBJ_rewardIcon[icon]->SetActive(amounts[icon] > 0);
    OBJ_rewardIcon[icon]->localPosition.x = kPlaces[icon];
    // Stars are earned one difficulty at a time, so more stars than the difficulty's index means
    // this reward has been collected.
    OBJ_rewardCheck[icon]->SetActive(stage->savedStar > difficulty);
    rewardAmounts[icon]->SetText(fmt::format("{} ", amounts[icon]));
  }
}

void StagePanel::Mission_Check(const MissionRecord& record) {
  const auto lines = MissionLines(GM->bonusMission1);
  for (int mission = 0; mission < MissionRecord::kFlagsOfDifficulty; ++mission) {
    TXT_mission[mission]->SetText(lines[mission]);
    MarkMission(mission, record.IsDone(GM->NUM_currentDifficulty, mission));
  }
}

void StagePanel::MarkMission(int mission, bool done) {
  OBJ_missionClear[mission]->SetActive(done);
  TXT_mission[mission]->color = done ? kDoneColor : kPendingColor;
}

// The loop writes the coin amount into each label, including the all-clear one, which is then
// overwritten. It has to stay ahead of the special case. On Easy the all-clear reward is a single
// key, for a drone or a plane; Normal and Hard pay a number of medals or gems.
void StagePanel::ShowMissionRewards() {
  const MissionTerms terms = MissionTermsOf(stage->NUM_level, GM->NUM_currentDifficulty);
  for (Label* label : TXT_missionReward) {
    label->SetNumber(terms.coinsEach);
  }
  Label& allClear = *TXT_missionReward[MissionRecord::kAllClear];
  if (GM->NUM_currentDifficulty == Difficulty_Easy) {
    const bool droneKey = PaysDroneKey(stage->NUM_level);
    allClearIcon_->sprite = Sprite(droneKey ? "icons/key_drone" : "icons/key_plane");
    allClear.SetText(
        fmt::format("<size=90>{}</size>\nX1", GM->LocalMng->STR_upgrade[droneKey ? 3 : 2]));
  } else {
    allClearIcon_->sprite =
        Sprite(GM->NUM_currentDifficulty == Difficulty_Normal ? "icons/medal" : "icons/gem");
    allClear.SetNumber(terms.allClear);
  }
}

// Settles which obstacle is shown. The wrong fighter on a plane stage brings up the notice in
// place of the start controls, but only if the difficulty is open; otherwise the lock is shown.
// The reach test is skipped for a wrong fighter.
void StagePanel::ShowStartArea() {
  const bool planeStage = stage->NUM_planeStage != 0;
  const bool wrongFighter = planeStage && GM->NUM_currentPlayer != stage->NUM_rewardAirplane - 1;
  const bool difficultyLocked = stage->savedStar < GM->NUM_currentDifficulty;
  // A campaign stage 10 can be played once NUM_lastClearLevel is 10, while a plane stage of level
  // 10 needs 11, so campaign stage 10 must be cleared first.
  const bool unreached =
      !wrongFighter && GM->NUM_lastClearLevel < stage->NUM_level + (planeStage ? 1 : 0);
  const bool needsFighter = wrongFighter && !difficultyLocked;

  planeNotice_->SetActive(needsFighter);
  startControls_->SetActive(!needsFighter);
  OBJ_PlayBtnLock->SetActive(difficultyLocked || unreached);
  TXT_difficultyLock->SetText(GM->LocalMng->STR_gameMenu[unreached ? 8 : 1]);
  // Overrides the Show in Go_MapSelect, which Open calls before it selects a difficulty.
  GM->OBJ_IconBtn[IconBtn_MapBack]->SetActive(!unreached);
  levelHint_->Hide();
  upgradePointer_->Hide();
  if (!needsFighter && !difficultyLocked && !unreached) {
    ShowLevelHint();
  }
}

// ShowStartArea has hidden the hint and the pointer already, so returning early leaves both
// hidden. If either craft is below its level, both recommendations are listed and only the short
// one is red. Hints begin when NUM_lastClearLevel is 6; the pointer to the upgrade is limited to
// 20 and below, and needs an upgrade that can be made now.
void StagePanel::ShowLevelHint() {
  constexpr int kFirstHintedStage = 6;
  constexpr int kLastPointedStage = 20;
  const int fighterLevel = RecommendedFighterLevel(GM->NUM_currentLevel, GM->NUM_currentDifficulty);
  const bool fighterShort = GM->NUM_PlayerLevel[GM->NUM_currentPlayer] < fighterLevel;
  const bool droneShort = GM->NUM_DroneLevel[GM->NUM_currentDrone] < Check_BaseLevel();
  if (GM->NUM_lastClearLevel < kFirstHintedStage || (!fighterShort && !droneShort)) {
    return;
  }
  const LocalizingMnger& texts = *GM->LocalMng;
  levelHintText_->SetText(
      fmt::format("{}: {}, {}", texts.STR_gameMenu[10],
                  LevelAdvice(texts.STR_upgrade[2], fighterLevel, fighterShort),
                  LevelAdvice(texts.STR_upgrade[3], Check_BaseLevel(), droneShort)));
  levelHint_->Show();
  // Quick changes of difficulty would otherwise start a punch on top of one still changing the
  // scale.
  KillTweens(levelHint_);
  PunchScale(levelHint_, {-0.1f, -0.1f, 0}, 0.3f);
  upgradePointer_->SetActive(GM->NUM_lastClearLevel <= kLastPointedStage &&
                             GM->roster->CanUpgradeEquippedFighter());
}

int StagePanel::Check_BaseLevel() {
  return RecommendedDroneLevel(GM->NUM_currentLevel, GM->NUM_currentDifficulty);
}

void StagePanel::GameStart_Lock() {
  // Ends a shake still under way, so repeated presses don't pile up on the label's position.
  KillTweens(TXT_difficultyLock->object);
  ShakePosition(TXT_difficultyLock->object, 1, 5);
  GM->AS_cancel->Play();
}
