#include "modes/game_mode.h"

#include "bosses/mission_boss.h"
#include "core/game_mnger.h"
#include "fighter/player.h"

REGISTER_COMPONENT(GameMode);

void GameMode::Bind(Binder&) {}

void GameMode::BeginRun() {}

bool GameMode::JudgeAtClear() {
  return {};
}

void GameMode::EndRun() {}

void GameMode::sMission_RePlay() {}

void GameMode::Reset_sMission() {}

Routine GameMode::Mode1_BossHpCheck() {
  while (slider_Mode1BossHp && slider_Mode1BossHp->Value() > 0) {
    co_await NextFrame();
  }
  if (!slider_Mode1BossHp) {
    co_return;
  }
  OK_missionComplete = true;
  if (GM->player) {
    GM->player->OK_shield = true;
  }
  if (OBJ_Mode1Boss) {
    if (auto* boss = OBJ_Mode1Boss->TryGet<EnemyBossMode_01>()) {
      boss->StartRoutine(&EnemyBossMode_01::BossDestroy);
    }
  }
}
