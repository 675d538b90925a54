/*
 * Runs a bomb's life on two timers started at creation: one for the fuse, the glow and the burst,
 * the other for the booster effect. When the glow is full, BombFire picks the bullet count and
 * pool by difficulty, then passes each ring angle to Fire through NUN_bulletRotate. The burst
 * comes before EnemyDestroy, while the bomb's position is still there to fire from.
 */
#include "enemies/enemy_bomb.h"

#include <algorithm>

#include "core/game_mnger.h"
#include "core/play_field.h"
#include "enemies/enemy.h"
#include "enemies/enemy_fire.h"

REGISTER_COMPONENT(EnemyBomb);

namespace {

constexpr int kGlowSteps = 20;
constexpr float kBoosterDelay = 4;
constexpr int kEasyNormalType2Bullet = 8;

}  // namespace

std::vector<int> RingAngles(int count) {
  std::vector<int> angles;
  angles.reserve(std::max(count, 0));
  for (int index = 0; index < count; ++index) {
    // The step is cut to a whole number before multiplying: 7 bullets get steps of 51, so the last
    // sits at 306 and the closing gap is 54 degrees.
    angles.push_back((360 / count) * index);
  }
  return angles;
}

void EnemyBomb::Bind(Binder& bind) {
  BIND(NUM_BulletType, NUM_DestroyTime, BombType2, Num_bullet1, Num_bullet2, Num_bullet3);
  BIND_OPTIONAL(RD, OBJ_boosterEff);
}

void EnemyBomb::OnCreate() {
  StartRoutine(&EnemyBomb::BombDestroyTimer);
  if (BombType2) {
    StartRoutine(&EnemyBomb::Bomb2Effect);
  }
}

Routine EnemyBomb::BombDestroyTimer() {
  co_await WaitForSeconds(NUM_DestroyTime);
  // A bomb whose fuse ran out above the screen glows and bursts once it can be seen.
  co_await UntilInView(Ref<Object>(object));
  Enemy* enemy = object->Get<Enemy>();
  for (int step = 1; step <= kGlowSteps; ++step) {
    // An enemy destroyed during the glow ends the timer here, so no second burst comes from it.
    if (enemy->Edestroyed) {
      co_return;
    }
    if (RD) {
      RD->flash = Color{1, 0.12f, 0.05f, 0.05f * static_cast<float>(step)};
    }
    if (step == kGlowSteps) {
      BombFire();
      enemy->EnemyDestroy(0);
      co_return;
    }
    co_await WaitForSecondsAndFrame(0.1f);
  }
}

Routine EnemyBomb::Bomb2Effect() {
  co_await WaitForSeconds(kBoosterDelay);
  if (OBJ_boosterEff) {
    OBJ_boosterEff->Show();
  }
}

void EnemyBomb::BombFire() {
  const int difficulty = GM->NUM_currentDifficulty;
  const int count = difficulty == Difficulty_Easy     ? Num_bullet1
                    : difficulty == Difficulty_Normal ? Num_bullet2
                                                      : Num_bullet3;
  if (BombType2 && difficulty <= Difficulty_Normal) {
    NUM_BulletType = kEasyNormalType2Bullet;
  }
  // Looked up after the type may have changed; GetPooledObject would keep a pool it already holds.
  pooledBullets = &GM->playField->ReturnBulletList(NUM_BulletType);
  for (const int angle : RingAngles(count)) {
    NUN_bulletRotate = static_cast<float>(angle);
    Fire();
  }
}

void EnemyBomb::Fire() {
  Object* bullet = GetPooledObject();
  if (bullet == nullptr) {
    return;
  }
  bullet->SetPosition(object->Position());
  bullet->SetAngle(NUN_bulletRotate);
  bullet->Show();
}

Object* EnemyBomb::GetPooledObject() {
  if (pooledBullets == nullptr) {
    pooledBullets = &GM->playField->ReturnBulletList(NUM_BulletType);
  }
  return pooledBullets->Take();
}
