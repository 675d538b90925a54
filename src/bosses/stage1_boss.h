#pragma once

#include <array>
#include <vector>

#include "platform/platform.h"

class Enemy;

// The bomber that ends the first stage. It opens like the stage bosses, but once its shield is
// down the fighter's shots are capped at 3, and at half its HP it is beaten: it drops its coins,
// counts its kill and clears the stage itself, then falls away out of the screen under blasts.
class EnemyBoss01_level1 : public Component {
 public:
  Ref<Slider> hpSlider;
  float NUM_bossTargetHp = 0;
  std::array<Ref<Object>, 2> OBJ_mainWeapon;
  std::vector<Ref<Object>> OBJ_weapon;
  std::array<Ref<Object>, 2> OBJ_DestroySmoke;
  Template OBJ_DestroyEffect;
  std::vector<Ref<Object>> DestroyEffPos;
  Ref<Object> OBJ_DestroyMainGun;
  bool OK_weaponDestroy1 = false;
  bool OK_weaponDestroy2 = false;
  Ref<Object> OBJ_BossHpBar;

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Routine StartUp();
  Routine BossPage1();
  Routine BossDestroy();
  void BossMoving1();
  void BreakOpen();
  void Silence(int slot);
  void BlastAt(Vec3 at);

  Ref<Enemy> enemy_;
};

// The fighter's damage per bullet and per missile once the bomber's shield is down.
inline constexpr float kFirstBossDamageCap = 3;
