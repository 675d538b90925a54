#pragma once

#include "platform/platform.h"

// The entries into the reward menus that other subjects and the icon bar call.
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
