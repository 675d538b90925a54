#include "rewards/reward_menus.h"

REGISTER_COMPONENT(RewardMenus);

void RewardMenus::Bind(Binder& bind) {
  OPERATIONS(&RewardMenus::Go_DailyMission, &RewardMenus::Go_AbilityMenu,
             &RewardMenus::Go_StarRewardMenu);
}

void RewardMenus::Go_DailyMission() {}

void RewardMenus::Go_AbilityMenu() {}

void RewardMenus::Go_StarRewardMenu() {}

void RewardMenus::Close_StarRewardMenu() {}

void RewardMenus::Close_DailyReward() {}

void RewardMenus::Close_WeekAttend() {}

void RewardMenus::Close_TimeReward() {}
