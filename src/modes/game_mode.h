#pragma once

#include <array>

#include "platform/platform.h"

// The special missions: four stages with rules of their own, each flown once a day at one of five
// difficulties.
class GameMode : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

  void Check_sMissionResult();
  void Select_Difficulty(int diff);
  void PlayBtn_Lock();

  // When the stage is placed: starts the mission's timer or counter.
  void BeginRun();
  Routine Mode1_TimerStart();
  Routine Mode1_BossHpCheck();
  void EscapeUI();
  void On_EscapeUI();
  void Mode4_escapeCheck();

  // At the clear's banner: whether the mission's goal was met.
  bool JudgeAtClear();

  // After a run: stops the timers and plays the result.
  void EndRun();
  void StopBossTimer();
  Routine GameMode_Result();

  void sMission_RePlayAD(int num);
  void sMission_RePlay();
  void Reset_sMission();

  int NUM_modeDifficulty = 0;
  std::array<int, 4> NUM_sMissionResult{};
  int NUM_reward1 = 0;
  int NUM_reward2 = 0;
  int NUM_reward3 = 0;
  bool OK_missionComplete = false;
  int NUM_escape = 0;
  int NUM_currentSMission = 0;
  float remaining = 0;

  // The mission boss registers its HP bar when it is made.
  Ref<Slider> slider_Mode1BossHp;
  Ref<Object> OBJ_Mode1Boss;

  // The mission panel's two faces: the difficulties before a run, the result after it.
  Ref<Object> OBJ_selectMenu;
  Ref<Object> OBJ_resultMenu;
  // Behind the result's caption: the laurel of a mission flown to its end, or the band of one lost.
  Ref<Object> wonEmblem_;
  Ref<Object> lostEmblem_;

 private:
  Ref<Object> OBJ_startBtnLock;
  std::array<Ref<Object>, 5> OBJ_selectDifficult;
  std::array<Ref<Object>, 4> OBJ_reward;
  std::array<Ref<Label>, 4> rewardAmount_;
  std::array<Ref<Object>, 4> rewardBurst_;
  std::array<Ref<Object>, 4> cardPlay_;
  std::array<Ref<Object>, 4> cardCleared_;
  std::array<Ref<Object>, 4> cardFailed_;
  Ref<Label> TXT_sMissionResult;
  Ref<Label> TXT_NeedEnergyMode;
  Ref<Label> TXT_bossTimer;
  Ref<Label> TXT_escape;
  Ref<Object> timerPanel_;
  Ref<Object> escapePanel_;
  Ref<Object> Eff_Replay;
};
