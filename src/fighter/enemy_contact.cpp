/*
 * Looks up the Enemy component on an object and passes the blow on to it. Objects without one are
 * tolerated, and the skill and mine paths also pass over enemies already destroyed.
 */
#include "fighter/enemy_contact.h"

#include "enemies/enemy.h"
#include "enemies/enemy_bomb.h"

namespace {

Enemy* EnemyOf(Object& object) {
  return object.TryGet<Enemy>();
}

}  // namespace

bool IsHittable(Object& enemy) {
  const Enemy* target = EnemyOf(enemy);
  return target != nullptr && !target->Edestroyed;
}

bool SkillHit(Object& enemy, float damage) {
  Enemy* target = EnemyOf(enemy);
  if (target == nullptr || target->Edestroyed) {
    return false;
  }
  // The bar's value is the HP that this blow lowers and then tests.
  Slider& bar = *target->hpSlider;
  bar.object->Show();
  bar.SetValue(bar.Value() - damage);
  target->HitColorChange();
  if (bar.Value() > 0) {
    return false;
  }
  target->Kill();
  return true;
}

void StrikeEnemy(Object& enemy, float damage) {
  if (Enemy* target = EnemyOf(enemy)) {
    target->OnDamage(damage);
  }
}

// Removed without kill credit, and so counted once toward the stage's end.
void SetOffMine(Object& mine) {
  Enemy* target = mine.TryGet<Enemy>();
  if (target != nullptr && !target->Edestroyed) {
    if (target->OK_bomb) {
      if (auto* bomb = mine.TryGet<EnemyBomb>()) {
        bomb->BombFire();
      }
    }
    target->EnemyDestroy(0);
  }
  // Hidden in every case, even when the enemy was already destroyed.
  mine.Hide();
}
