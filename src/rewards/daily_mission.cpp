#include "rewards/daily_mission.h"

REGISTER_COMPONENT(DailyMission);

void DailyMission::Bind(Binder&) {}

void DailyMission::MissionCheck() {}

void DailyMission::DailyMissionResultCheck() {}

void DailyMission::HideAdRewardInfo() {}
