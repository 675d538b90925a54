#include "modes/game_mode.h"

REGISTER_COMPONENT(GameMode);

void GameMode::Bind(Binder&) {}

void GameMode::BeginRun() {}

bool GameMode::JudgeAtClear() {
  return {};
}

void GameMode::EndRun() {}

void GameMode::sMission_RePlay() {}

void GameMode::Reset_sMission() {}
