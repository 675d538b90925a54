#pragma once

#include <array>

#include "platform/platform.h"

// The Christmas attendance of late December: a board of ten rewards, one claimed on each day the
// player comes, in order; a missed day breaks nothing.
class Event_Christmas : public Component {
 public:
  static constexpr int kRewards = 10;

  void Start_Event();
  void Check_AttendReward();
  void Reset_ChristmasAttend();
  void Go_ChristmasAttend();
  void Close_ChristmasAttend();
  void Get_Reward();

  void Bind(Binder& bind) override;

  Ref<Label> Txt_eventDate;
  int Num_ChristmasAttend = 0;

 private:
  void Pay(int day);

  Ref<Object> OBJ_ChristmasAttendMenu;
  Ref<Object> Eff_RewardSelect;
  Ref<Object> OBJ_ChristmasAlarm;
  std::array<Ref<Button>, kRewards> OBJ_RewardBtn;
  std::array<Ref<Object>, kRewards> claimed_;
};
