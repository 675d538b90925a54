#include "core/active_area.h"

#include "core/game_mnger.h"
#include "core/layers.h"
#include "core/run_end.h"
#include "enemies/enemy.h"
#include "enemies/enemy_saw.h"
#include "modes/game_mode.h"

REGISTER_COMPONENT(ActiveArea);

namespace {

// Below this height a saw has passed the fighter for good.
constexpr float kSawGoneBelow = -12;

// An enemy and a saw each hang under their holder, which goes with them.
void DestroyHolder(Object& member) {
  Destroy(member.Parent() != nullptr ? member.Parent() : &member);
}

}  // namespace

void ActiveArea::OnTriggerEnter(Collider& other) {
  if (other.GetLayer() != kEnemyLayer) {
    return;
  }
  if (Enemy* enemy = other.object->TryGet<Enemy>()) {
    enemy->OK_shield = false;
  }
}

void ActiveArea::OnTriggerExit(Collider& other) {
  const Layer layer = other.GetLayer();
  if (layer == kEnemyLayer) {
    EnemyLeft(*other.object);
  } else if (layer == kSawLayer) {
    SawLeft(*other.object);
  } else {
    other.object->Hide();
  }
}

void ActiveArea::EnemyLeft(Object& leaving) {
  Enemy* enemy = leaving.TryGet<Enemy>();
  if (enemy == nullptr || enemy->OK_areaFree || enemy->OK_weapon || enemy->Edestroyed ||
      enemy->OK_areaDealy) {
    return;
  }
  enemy->Edestroyed = true;
  DestroyHolder(leaving);
  ++GM->NUM_destroyEnemies;
  // In the blockade mission an enemy that gets past counts against the player.
  if (GM->NUM_gameMode == SMission_Mode4 && GM->gameMode->NUM_escape <= 4) {
    GM->gameMode->Mode4_escapeCheck();
  }
  GM->runEnd->StageClearCheck();
}

void ActiveArea::SawLeft(Object& leaving) {
  EnemySaw_Hit* saw = leaving.TryGet<EnemySaw_Hit>();
  if (saw == nullptr || saw->OK_destroyed || leaving.Position().y > kSawGoneBelow) {
    return;
  }
  saw->OK_destroyed = true;
  DestroyHolder(leaving);
  --GM->NUM_sawEnemies;
  GM->runEnd->StageClearCheck();
}
