#pragma once

#include "platform/platform.h"

// Opens and closes the reward menus.
class RewardMenus : public Component {
 public:
  void Go_DailyMission();
  void Go_AbilityMenu();
  void Go_StarRewardMenu();
  void Close_StarRewardMenu();
  void Close_DailyReward();
  void Close_WeekAttend();
  void Close_TimeReward();

  void Bind(Binder& bind) override;
};
