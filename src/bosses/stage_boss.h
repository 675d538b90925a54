#pragma once

#include <vector>

#include "bosses/boss_table.h"
#include "platform/platform.h"

class Enemy;

// The machine of the fourteen stage bosses. A boss sits beside its Enemy, which owns its HP; the
// machine only reads the bar. It starts when its holder comes in, holds its shield while gates
// stand, breaks open when they are gone, turns its page at a share of its HP, and at HP 0 plays a
// destruction of blasts in slow motion that clears the stage and reports the boss's achievement.
// Each boss is a thin class that hands its table to the machine.
class StageBoss : public Component {
 public:
  Ref<Slider> hpSlider;
  float NUM_bossTargetHp = 0;

  std::vector<Ref<Object>> OBJ_weapon;
  std::vector<Ref<Object>> OBJ_weaponMain;
  std::vector<Ref<Object>> OBJ_weaponPhase1;
  std::vector<Ref<Object>> OBJ_weaponPhase2;
  std::vector<Ref<Object>> OBJ_weaponPhase3;
  std::vector<Ref<Object>> OBJ_weaponCenter;
  Ref<Object> OBJ_MainWeapon;
  Ref<Object> OBJ_MainFakeWeapon;
  std::vector<Ref<Object>> OBJ_EnemyBomb;
  std::vector<Ref<Object>> OBJ_Roket;
  std::vector<Ref<Object>> OBJ_Laser;

  // Which gates have been seen lost, in the order of the table's gates.
  std::vector<bool> OK_weaponDestroy;

  // The second stage of the shield has opened.
  bool OK_moving = false;

  // What the spawners copy.
  Template OBJ_Enemy;
  Template OBJ_EnemyRocket;
  Template OBJ_EnemyLaser;

  Template OBJ_DestroyEffect;
  std::vector<Ref<Object>> DestroyEffPos;

  // The scarred hull shown from the page change on.
  Ref<Object> OBJ_wreck;

  // The HP bar stays on screen, at the top, whatever the boss does.
  Ref<Object> OBJ_BossHpBar;

  const BossTable& Table() const { return table_; }

  // The piece of a rack, or nothing when it is gone or was never there.
  Object* PieceAt(Piece piece) const;

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override;

 protected:
  explicit StageBoss(const BossTable& table) : table_(table) {}

 private:
  Routine StartUp();
  Routine SecondGateStep();
  Routine Page();
  Routine BossDestroy();
  Routine BossDestroyVibrator();
  Routine Fan(int index);
  Routine Turret(Piece piece, float rate);
  Routine Spawner(int index);
  Routine Timetable(int index);
  Routine Riser(Piece piece);

  void BossMoving1();
  void BossMoving2();
  void BossMoving3();

  bool AllGone(const std::vector<Piece>& pieces) const;
  void Shield();
  void GateReactions();
  void BreakOpen();
  void Run(const std::vector<Step>& steps);
  void Do(const Step& step);
  void Enemy_Instantiate(Vec3 EnemyPos, const Template& source);
  Vec3 PlaceOf(Piece piece) const;
  float Hp() const;

  const BossTable& table_;
  Ref<Enemy> enemy_;
};
