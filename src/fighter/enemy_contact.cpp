#include "fighter/enemy_contact.h"

bool IsHittable(Object& enemy) {
  return enemy.IsActive();
}

bool SkillHit(Object& enemy, float) {
  return !enemy.IsActive();
}

void StrikeEnemy(Object&, float) {}

void SetOffMine(Object& mine) {
  mine.Hide();
}
