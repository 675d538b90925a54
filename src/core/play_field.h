#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/platform.h"

enum ExplosionKind : int { ExplosionSmall, ExplosionMedium, ExplosionBig, ExplosionHuge };

// The pools of everything that is fired, dropped or blown up, and the ways to empty the field. All
// who use a template share its pool, and a pool lasts as long as the scene.
class PlayField : public Component {
 public:
  static constexpr int kBulletKinds = 35;
  static constexpr int kMissileKinds = 12;

  Pool& EnemyShotPool(const Template& shot) { return PoolOf(shot, OBJ_TempBulletGroup); }
  Pool& PlayerShotPool(const Template& shot) { return PoolOf(shot, playerShotGroup_); }
  Pool& PickupPool(const Template& pickup) { return PoolOf(pickup, pickupGroup_); }
  Pool& EffectPool(const Template& effect) { return PoolOf(effect, OBJ_TempEffectGroup); }

  // The enemy bullets and missiles by kind.
  Pool& ReturnBulletList(int NUM_BulletType);
  Pool& ReturnMissileList(int NUM_MissileType);

  Object* GetEnemyExplosion(ExplosionKind kind, Vec3 position);

  // Removes the stage and everything in the air.
  void ScreenClear();

  void BulletDestroy();
  void BulletDestroy_Player();
  void RocketDestroy();
  void CoinsDestroy();
  void EffectDestroy();
  static void LightingReset();

  // The camera's shake, for all who blow something up.
  static void CameraShaking(float duration, float strength, int vibrato, int randomness);

  void Bind(Binder& bind) override;

 private:
  Pool& PoolOf(const Template& source, Object* group);

  std::map<std::string, Pool> pools_;
  // The list of the shooters of a kind out of range.
  Pool noShots_;
  std::array<Template, 4> Eff_EnemyExplosion;
  Ref<Object> OBJ_TempBulletGroup;
  Ref<Object> OBJ_TempEffectGroup;
  Ref<Object> playerShotGroup_;
  Ref<Object> pickupGroup_;
};
