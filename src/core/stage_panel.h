#pragma once

#include <array>

#include "core/stage_rules.h"
#include "platform/platform.h"

class LevelSelect;

enum RewardIcon : int {
  RewardIcon_Coins,
  RewardIcon_PlanePieces,
  RewardIcon_Gems,
  RewardIcon_RunCoins,
  RewardIcon_DronePieces,
  kRewardIconCount,
};

// One stage's panel: its difficulties, missions and rewards, and the start button. The result of a
// run is shown on the same panel.
class StagePanel : public Component {
 public:
  using PerMission = std::array<Ref<Object>, MissionRecord::kFlagsOfDifficulty>;

  // Chooses the stage, on the difficulty after the last one cleared.
  void Open(LevelSelect& chosen);

  // Shows the panel of the chosen stage, as it was.
  void Go_MapSelect();
  void Close();

  // Whether the panel is in front with its start area, and not with a result.
  bool IsChoosing() const;

  void SelectDifficulty(int difficulty);
  void SelectDifficulty_Easy();
  void SelectDifficulty_Normal();
  void SelectDifficulty_Hard();

  // The start button while it is locked.
  void GameStart_Lock();

  // The recommended drone level of the chosen stage and difficulty.
  static int Check_BaseLevel();

  // Rewrites the mission lines of the chosen difficulty, marking those that `record` has done.
  void Mission_Check(const MissionRecord& record);
  void MarkMission(int mission, bool done);

  void Bind(Binder& bind) override;

  Ref<LevelSelect> stage;
  Ref<Object> OBJ_MapSelectMenu;
  Ref<Object> OBJ_SelectMenu;
  Ref<Object> OBJ_ResultMenu;
  std::array<Ref<Object>, kRewardIconCount> OBJ_rewardIcon;
  std::array<Ref<Object>, kRewardIconCount> OBJ_rewardCheck;
  std::array<Ref<Label>, kRewardIconCount> rewardAmounts;
  std::array<Ref<Label>, MissionRecord::kFlagsOfDifficulty> TXT_mission;
  PerMission OBJ_missionClear;

 private:
  Routine EnergyCheck_MapSelect();
  void ShowRewards();
  void ShowMissionRewards();
  void ShowStartArea();
  void ShowLevelHint();

  Ref<Image> stagePicture_;
  Ref<Label> TXT_currentLevel;
  Ref<Label> TXT_energyPlay;
  Ref<Object> OBJ_difficultySelectImg;
  std::array<Ref<Object>, 3> OBJ_difficultyClearCheck;
  Ref<Image> IMG_rewardAirplane;
  Ref<Image> IMG_rewardDrone;
  std::array<Ref<Label>, MissionRecord::kFlagsOfDifficulty> TXT_missionReward;
  Ref<Image> allClearIcon_;
  Ref<Object> startControls_;
  Ref<Object> OBJ_PlayBtnLock;
  Ref<Label> TXT_difficultyLock;
  Ref<Object> planeNotice_;
  Ref<Image> planeNoticePicture_;
  Ref<Label> planeNoticeName_;
  Ref<Object> levelHint_;
  Ref<Label> levelHintText_;
  Ref<Object> upgradePointer_;
};
