#pragma once

#include <array>

#include "platform/platform.h"

// The seconds a player spends in the menus each day, counted by the daily timer, pay two tracks of
// four steps: a free one, and one that only members can claim.
class TimeReward : public Component {
 public:
  static constexpr int kSteps = 4;
  static constexpr std::array<int, kSteps> kStepSeconds{300, 600, 1200, 1800};

  // How many steps `seconds` have reached.
  static int StepsReached(int seconds);

  void Check_PlayTime();
  void Save_PlayTime();
  void Reset_TimeReward();
  void Check_TimeReward();
  void Check_TimeRewardP();
  void Check_Alarm();
  void Get_TimeReward(int step);
  void Get_TimeRewardP(int step);

  // Opens the popup, or the connection-error popup without a trusted time.
  void Go_TimeReward();
  void Close_TimeReward();

  void Bind(Binder& bind) override;
  void OnStart() override;
  void OnApplicationQuit() override { Save_PlayTime(); }

  int Num_PlayTime = 0;
  int Num_TimeReward = 0;
  int Num_TimeRewardP = 0;

 private:
  void DrawTrack(std::array<Ref<Button>, kSteps>& buttons, std::array<Ref<Object>, kSteps>& checks,
                 int claimed);
  void AfterClaim();

  Ref<Object> OBJ_TimeRewardMenu;
  Ref<Label> TXT_playTimer;
  std::array<Ref<Button>, kSteps> BTN_timeReward;
  std::array<Ref<Object>, kSteps> OBJ_RewardCheck;
  std::array<Ref<Button>, kSteps> BTN_timeRewardP;
  std::array<Ref<Object>, kSteps> OBJ_RewardCheckP;
};
