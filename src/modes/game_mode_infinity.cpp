#include "modes/game_mode_infinity.h"

REGISTER_COMPONENT(GameMode_Infinity);

void GameMode_Infinity::Bind(Binder& bind) {
  OPERATIONS(&GameMode_Infinity::Go_InfinityMenu);
}

void GameMode_Infinity::Go_InfinityMenu() {}

void GameMode_Infinity::Close_InfinityMenu() {}

void GameMode_Infinity::Close_InfinityResult() {}

void GameMode_Infinity::Result_Infinity() {}

void GameMode_Infinity::HideRewardInfo() {}

void GameMode_Infinity::Reset_Infinity() {}
