#include "rewards/daily_reward.h"

REGISTER_COMPONENT(DailyReward);

void DailyReward::Bind(Binder&) {}

void DailyReward::GetNetworkTime() {}

void DailyReward::ReCheckTime() {}

void DailyReward::Check_EnergyCharging() {}

void DailyReward::RaidDealyTimer_start() {}
