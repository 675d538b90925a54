#pragma once

#include <array>

#include "platform/platform.h"

// The daily challenges: three campaign stages a day, flown with a lent fighter and drone, each with
// three bonus missions paid in medals and a reward of its own.
class ChallengeMode : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

  void StartChallenge();
  void Check_MedalReward();
  void Set_ChallengeStage();
  void Challenge_RandomBuff();
  void Challenge_Reset();
  void Challenge_MissionCheck();
  void GameStart_Challenge();

  void Challenge_RePlayAD(int diff);
  void Challenge_RePlay();
  void Reset_plane();

  // The shared picker hands its choice to the open challenge.
  void Select_Plane(int fighter);
  void Select_Drone(int drone);
  int PlaneOfOpenChallenge() const;

  // After a run: gives the craft back, shows the run as failed and plays the result.
  void EndRun();
  void ChallengeEnd();
  Routine Challenge_Result();

  // Whether the third mission of the challenge flown was met: the fixed mission or, on a day that
  // drew it, the coins collected.
  bool ThirdMissionMet(int challenge, double coinShare);

  bool OK_victory = false;
  int NUM_tempDiifcult = 0;
  std::array<int, 3> NUM_challengeStage{};
  std::array<int, 3> NUM_challengeDone{};
  std::array<int, 3> NUM_challengePlane{};
  int NUM_challengeDrone = 0;
  std::array<int, 3> NUM_buffPlane{0, 1, 2};
  std::array<int, 3> NUM_randomMission{};
  int NUM_Challenge2Reward = 0;
  int NUM_challenge2Mission3 = 0;
  int NUM_challenge3Mission3 = 1;
  int addMedal = 0;
  std::array<std::array<int, 3>, 3> NUM_missionDone{};

  bool OK_planeEquip = false;
  bool OK_droneEquip = false;
  Ref<Image> IMG_challengePlane;
  Ref<Image> IMG_challengeDrone;
  // What an empty pick card shows until its craft is chosen.
  Ref<Object> planeHint_;
  Ref<Object> droneHint_;
  Ref<Button> BTN_challengeStart;

 private:
  std::array<Ref<Label>, 3> TXT_challengeStage;
  std::array<Ref<Object>, 3> OBJ_ChallengeComplete;
  std::array<Ref<Object>, 3> OBJ_ChallengeFaild;
  std::array<Ref<Object>, 3> replayButton_;
  std::array<Ref<Image>, 3> IMG_buff;
  std::array<Ref<Image>, 3> IMG_buffDrone;
  Ref<Label> TXT_currentLevel;
  std::array<Ref<Label>, 3> TXT_challengeMission;
  std::array<Ref<Label>, 3> TXT_MissionReward;
  std::array<Ref<Object>, 6> OBJ_missionComplete;
  std::array<Ref<Object>, 5> OBJ_challengeReward;
  std::array<Ref<Object>, 5> rewardReceived_;
  Ref<Label> runCoins_;
  Ref<Image> pieceFighter_;
  Ref<Image> pieceDrone_;
  Ref<Object> OBJ_PlaneSelectMenu;
  Ref<Object> OBJ_CompleteMenu;
  Ref<Label> resultCaption_;
  Ref<Object> Eff_challengeClear;
  Ref<Object> Eff_missionClear;
  Ref<Object> Eff_challengeReplay;
};
