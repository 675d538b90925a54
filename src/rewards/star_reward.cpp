#include "rewards/star_reward.h"

REGISTER_COMPONENT(StarReward);

void StarReward::Bind(Binder&) {}

void StarReward::CheckStarReward() {}
