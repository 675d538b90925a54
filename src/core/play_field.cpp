/*
 * Hands out one shared pool per template and empties the field between runs. The accessors all end
 * in PoolOf, which makes a pool on first request and ties it to a group object. Clearing then
 * works on those groups or on tags, hiding objects rather than destroying them; only the stage
 * itself is destroyed.
 */
#include "core/play_field.h"

#include "core/game_mnger.h"
#include "core/layers.h"

REGISTER_COMPONENT(PlayField);

namespace {

void HideChildren(const Object& group) {
  // By index, because what is switched off may spawn more.
  for (int index = 0; index < group.ChildCount(); ++index) {
    group.Child(index)->Hide();
  }
}

void HideTagged(Tag tag) {
  for (Object* tagged : FindWithTag(tag)) {
    tagged->Hide();
  }
}

}  // namespace

void PlayField::Bind(Binder& bind) {
  BIND(Eff_EnemyExplosion, OBJ_TempBulletGroup, OBJ_TempEffectGroup, playerShotGroup_,
       pickupGroup_);
}

// The name alone is the key, so the group counts only on the first request. Adding to a std::map
// leaves its other elements in place, so a caller may keep the reference.
Pool& PlayField::PoolOf(const Template& source, Object* group) {
  return pools_.try_emplace(source.Name(), source, group).first->second;
}

// A kind that the hub has no template for gives the shooter a list that stays empty, from which it
// fires nothing. One such list serves them all, since nothing is ever added to it.
Pool& PlayField::ReturnBulletList(int NUM_BulletType) {
  // Valid kinds run from 0 to 34, giving bullet_0 to bullet_34; -1 or 35 gets the empty list.
  if (NUM_BulletType < 0 || NUM_BulletType >= kBulletKinds) {
    return noShots_;
  }
  return EnemyShotPool(Template(fmt::format("templates/enemy_shots/bullet_{}", NUM_BulletType)));
}

Pool& PlayField::ReturnMissileList(int NUM_MissileType) {
  if (NUM_MissileType < 0 || NUM_MissileType >= kMissileKinds) {
    return noShots_;
  }
  return EnemyShotPool(Template(fmt::format("templates/enemy_shots/missile_{}", NUM_MissileType)));
}

Object* PlayField::GetEnemyExplosion(ExplosionKind kind, Vec3 position) {
  return EffectPool(Eff_EnemyExplosion.at(kind)).Spawn(position);
}

// The stage goes first, so that whatever its hiding spawns into the groups is swept up by the
// steps after it.
void PlayField::ScreenClear() {
  if (GM->OBJ_tempCurrentLevel) {
    GM->OBJ_tempCurrentLevel->Hide();
    Destroy(GM->OBJ_tempCurrentLevel);
  }
  HideChildren(*OBJ_TempBulletGroup);
  BulletDestroy();
  CoinsDestroy();
  BulletDestroy_Player();
  EffectDestroy();
  LightingReset();
}

void PlayField::BulletDestroy() {
  HideTagged(kBulletTag);
  HideTagged(kReflectBulletTag);
}

void PlayField::RocketDestroy() {
  HideTagged(kRocketTag);
}

void PlayField::BulletDestroy_Player() {
  HideChildren(*playerShotGroup_);
}

void PlayField::CoinsDestroy() {
  HideChildren(*pickupGroup_);
}

void PlayField::EffectDestroy() {
  HideChildren(*OBJ_TempEffectGroup);
}

void PlayField::LightingReset() {
  // Replaces the whole setting, so a field not named here falls back to its default.
  Lighting::Current() = {.ambient = Color::FromBytes(161, 171, 192),
                         .fog = Color::FromBytes(12, 90, 137),
                         .fogStart = 29.4f,
                         .fogEnd = 43};
}

void PlayField::CameraShaking(float duration, float strength, int vibrato, int randomness) {
  ShakePosition(Camera::Main()->object, duration, strength, vibrato,
                static_cast<float>(randomness));
}
