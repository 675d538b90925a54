#pragma once

#include "platform/platform.h"

// A bomb enemy, beside an Enemy with OK_bomb: after its fuse, and once in view, it glows red,
// bursts into a ring of bullets and removes itself without coins or kill credit. Shot down
// earlier, or touched by the fighter as a mine, it bursts at once.
class EnemyBomb : public Component {
 public:
  int NUM_BulletType = 0;
  Pool* pooledBullets = nullptr;
  Ref<Image> RD;

  // Seconds before the glow starts.
  float NUM_DestroyTime = 5;

  // The angle of the bullet being fired.
  float NUN_bulletRotate = 0;

  // The second type: a booster after 4 s, and bullet type 8 on Easy and Normal.
  bool BombType2 = false;

  // Bullets in the ring on Easy, Normal and Hard.
  int Num_bullet1 = 8;
  int Num_bullet2 = 10;
  int Num_bullet3 = 12;
  Ref<Object> OBJ_boosterEff;

  void BombFire();
  void Fire();
  Object* GetPooledObject();

  void Bind(Binder& bind) override;
  void OnCreate() override;

 private:
  Routine BombDestroyTimer();
  Routine Bomb2Effect();
};

// The angles of a ring of `count` bullets: whole-number steps of 360 / count from 0.
std::vector<int> RingAngles(int count);
