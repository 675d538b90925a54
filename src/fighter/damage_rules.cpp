/*
 * Computes damage from its arguments alone, as a base plus growth by stage and difficulty or, in
 * endless runs, by kills.
 */
#include "fighter/damage_rules.h"

namespace {

// Zero at stage 1, difficulty 0. Stage 10 at difficulty 2 gives 11, turning an attack of 10 into
// 32.
float Growth(const DamageScale& scale) {
  return static_cast<float>(scale.stage + scale.difficulty - 1);
}

// At 100 kills, a base of 30 becomes 69.
float EndlessDamage(float base, const DamageScale& scale) {
  return static_cast<float>(scale.kills) * 0.013f * base + base;
}

}  // namespace

float ShotDamage(float atk, const DamageScale& scale) {
  return scale.endless ? EndlessDamage(30, scale) : atk + atk * 0.2f * Growth(scale);
}

float BodyDamage(const DamageScale& scale) {
  return scale.endless ? EndlessDamage(80, scale) : Growth(scale) * 1.2f + 6;
}

float WeaponDamage(float atk, const DamageScale& scale) {
  return scale.endless ? EndlessDamage(40, scale) : atk + atk * 0.2f * Growth(scale);
}

float ParticleDamage(const DamageScale& scale) {
  return Growth(scale) * 0.4f + 2;
}
