#include "online/social_mnger.h"

REGISTER_COMPONENT(SocialMnger);

void SocialMnger::Bind(Binder&) {}

void SocialMnger::Event_LevelStart() {}

void SocialMnger::Event_StageComplete() {}

void SocialMnger::Event_StageFail() {}

void SocialMnger::Event_Continue(ContinueChoice) {}

void SocialMnger::SetAchievement_enemyKill() {}

void SocialMnger::Event_Attend(int) {}

void SocialMnger::SetAchievement_plane() {}

void SocialMnger::SetAchievement_drone() {}

void SocialMnger::Event_AdRewardBox(int) {}

void SocialMnger::Event_QuestComplete(int) {}
