/*
 * Forwards each menu call to the manager on GM that owns the menu, and keeps no state of its own.
 */
#include "rewards/reward_menus.h"

#include "core/game_mnger.h"
#include "rewards/daily_mission.h"
#include "rewards/daily_reward.h"
#include "rewards/quest_manager.h"
#include "rewards/star_reward.h"
#include "rewards/time_reward.h"
#include "rewards/week_attend.h"

REGISTER_COMPONENT(RewardMenus);

void RewardMenus::Bind(Binder& bind) {
  OPERATIONS(&RewardMenus::Go_AbilityMenu);
}

void RewardMenus::Go_DailyMission() {
  GM->DM->Go_DailyMission();
}

void RewardMenus::Go_AbilityMenu() {
  // Opens the quest page through Go_Quest, although the name speaks of abilities; QuestManager has
  // a separate Go_AbilityPage.
  GM->questManager->Go_Quest();
}

void RewardMenus::Go_StarRewardMenu() {
  GM->starReward->Go_StarRewardMenu();
}

void RewardMenus::Close_StarRewardMenu() {
  GM->starReward->Close_StarRewardMenu();
}

void RewardMenus::Close_DailyReward() {
  GM->dailyReward->Close_DailyReward();
}

void RewardMenus::Close_WeekAttend() {
  GM->weekAttend->Close_WeekAttend();
}

void RewardMenus::Close_TimeReward() {
  GM->timeReward->Close_TimeReward();
}
