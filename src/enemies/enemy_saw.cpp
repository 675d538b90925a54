/*
 * Lets a saw take hits, keeping its remaining health in the slider, and removes it at zero or at
 * once on a skill hit. Removal lowers the saw count and then asks whether the stage is over,
 * because the last saw may be what holds it back.
 */
#include "enemies/enemy_saw.h"

#include "core/game_mnger.h"
#include "core/layers.h"
#include "core/run_end.h"
#include "enemies/enemy.h"
#include "fighter/player.h"
#include "fighter/skill_objects.h"

REGISTER_COMPONENT(EnemySaw_Hit);

void EnemySaw_Hit::Bind(Binder& bind) {
  BIND(enemyHp, hpSlider, Eff_destroy);
  BIND_OPTIONAL(RD);
}

void EnemySaw_Hit::OnCreate() {
  enemyHp = ScaledEnemyHp(enemyHp, GM->NUM_currentLevel, GM->NUM_currentDifficulty);
  hpSlider->SetMax(enemyHp);
  hpSlider->SetValue(enemyHp);
}

void EnemySaw_Hit::OnTriggerEnter(Collider& other) {
  // Further contacts after the end must not lower the saw count again.
  if (OK_destroyed) {
    return;
  }
  const Layer layer = other.GetLayer();
  if (layer == kPlayerBulletLayer) {
    if (!GM->player || !GM->player->OK_SkillFire) {
      return;
    }
    other.object->Hide();
    HitColorChange();
    // Tested before the subtraction, so the bar appears with the first hit.
    if (hpSlider->Value() == hpSlider->Max()) {
      hpSlider->object->Show();
    }
    hpSlider->SetValue(hpSlider->Value() - GM->NUM_playerAtk);
    if (hpSlider->Value() <= 0) {
      SawDestroy();
    }
  } else if (layer == kPlayerSkillLayer) {
    SawDestroy();
    ShowBlowOnDrone(*other.object);
  }
}

void EnemySaw_Hit::SawDestroy() {
  OK_destroyed = true;
  object->Hide();
  // Must come before the check, which needs the count at zero.
  --GM->NUM_sawEnemies;
  StageClearCheck();
  if (GM->AS_playerExplosion) {
    GM->AS_playerExplosion->Play();
  }
  // Placed under the level, as the saw itself is already hidden.
  Object* explosion = Eff_destroy.Instantiate(GM->OBJ_tempCurrentLevel);
  explosion->SetPosition(object->Position());
}

void EnemySaw_Hit::StageClearCheck() {
  if (GM->NUM_destroyEnemies >= GM->NUM_allEnemies && GM->NUM_sawEnemies <= 0 &&
      GM->GS != GameState::StageClear) {
    GM->runEnd->StageClear();
  }
}

void EnemySaw_Hit::HitColorChange() {
  if (RD) {
    RD->flash = kWhite;
  }
  CallAfter(0.05f, &EnemySaw_Hit::HitColorOriginal);
}

void EnemySaw_Hit::HitColorOriginal() {
  if (RD) {
    RD->flash = kWhite.WithAlpha(0);
  }
}
