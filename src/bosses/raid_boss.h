#pragma once

#include <array>
#include <vector>

#include "platform/platform.h"

class Enemy;

// The raid's boss: one HP pool for every run of a cycle, fought down a ladder of five thresholds,
// each handing over to the next weapons, with three stacked bars on screen. It has no gates; the
// play area lets it be hurt once it is on screen.
class EnemyBossRaid_01 : public Component {
 public:
  Ref<Slider> hpSlider;
  float NUM_bossTargetHp1 = 0;
  float NUM_bossTargetHp1_2 = 0;
  float NUM_bossTargetHp2 = 0;
  float NUM_bossTargetHp3 = 0;
  float NUM_bossTargetHp3_2 = 0;
  std::array<Ref<Slider>, 3> BossHpSlider;
  Ref<Label> TXT_BossHpPhase;
  Ref<Object> OBJ_BossHpBars;
  std::vector<Ref<Object>> OBJ_weapon;
  std::vector<Ref<Object>> OBJ_weaponType0;
  std::vector<Ref<Object>> OBJ_weaponType1;
  std::vector<Ref<Object>> OBJ_weaponType2;
  std::vector<Ref<Object>> OBJ_weaponType3;
  std::vector<Ref<Object>> OBJ_mainWeapon;
  std::array<Ref<Object>, 2> OBJ_fireWeapon;
  Template OBJ_DestroyEffect;
  std::vector<Ref<Object>> DestroyEffPos;

  // 1, 2 or 3; flames come 2 s late in phase 3.
  int AttackPhase = 0;
  int SubWeaponCount = 0;
  int FireWeapon2Count = 0;

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Routine StartUp();
  Routine MainShot_01();
  Routine MainShot_01_2(bool next);
  Routine MainShot_02(bool next);
  Routine MainShot_03(bool next);
  Routine MainShot_03_2(bool next);
  Routine BossDestroy();
  Routine BossDestroyVibrator();

  Routine FireShot_01();
  Routine FireShot_L();
  Routine FireShot_R();
  Routine Flame(int side);
  Routine SubFire1_L();
  Routine SubFire1_R();
  Routine Fan(int slot, float startAngle, bool clockwise);
  Routine MissileFire1();
  Routine MissileFire2();
  Routine Salvo();
  Routine PlayerHoming();

  void NextWeapon();
  void BossMoving1();
  void FireShotMoving();
  void FireShotMovingR();
  void FireShotMovingL();
  void FireShotMoving_type2();
  void Group(std::vector<Ref<Object>>& group, int from, int to, bool on);
  void ShowBars(int bar, const char* label);
  float Hp() const;
  float Max() const;

  Ref<Enemy> enemy_;

  // The stored damage has been applied, so that what is stored at the end is this cycle's.
  bool applied_ = false;
  bool destroying_ = false;
};

// The three stacked bars: the top 0.3 of the HP, the next 0.3, the lowest 0.4.
std::array<float, 3> RaidBarValues(float max, float hp);
