#pragma once

#include "platform/platform.h"

// The generic enemy gun, on a child object of an enemy or a boss part. It fires bursts from the
// shared pools: straight along its muzzle, aimed at the fighter shot by shot, or along a muzzle
// that keeps turning toward the fighter. Its timing is set per gun and scaled once at start by
// difficulty and stage. Bosses start and stop its bursts and borrow its muzzle and pool.
class EnemyFire : public Component {
 public:
  Ref<SoundSource> AS;
  Ref<Object> OBJ_fireEffect;
  int NUM_BulletType = 0;
  bool OK_Missile = false;
  int NUM_MissileType = 0;

  // The shared pool of this gun's kind.
  Pool* pooledBullets = nullptr;

  float NUM_beginningTime = 1;
  float NUM_fireTime = 0.05f;
  float SemiAutoShotTime = 2;
  int NUM_bulletCount = 0;
  int NUM_bullet = 1;
  Ref<Object> POS_firePosition;
  bool OK_homing = false;
  bool OK_homingRealtime = false;
  float NUM_homingSpeed = 20;
  Ref<Object> Target;
  bool OK_soundOff = false;
  float NUM_shotOffTime = 0;
  float NUM_BulletSpeed = 1;

  // Stops the bursts at once; a gun that turns toward the fighter keeps turning.
  void ShotOff();

  // Starts the bursts again, from the beginning delay, as "SemiAutoFire" does.
  void ShotOn();

  // An inactive projectile of this gun's kind; the caller places, turns and activates it.
  Object* GetPooledObject();
  Object* GetPooledObject_Missile();

  // One plain shot along the muzzle.
  void Fire();

  // Runs the set-up again.
  void EnemyFire_Start();

  // The firing routines, started by name.
  Routine SemiAutoFire();
  Routine SemiAutoFire_Eff();
  Routine SemiAutoFire_Homing();
  Routine SemiAutoFire_Homing_Eff();
  Routine SemiAutoFire_Missile();
  Routine PlayerHoming();

  void Bind(Binder& bind) override;
  void OnStart() override;
  void OnDisable() override;

 private:
  enum class Heading { Muzzle, AtFighter, MuzzleTurnOnly };

  Routine Bursts(Heading heading, bool effect);
  void Shoot(Heading heading, bool effect);
  void EnemyAtkSetting();

  bool setUp_ = false;
};

// How a gun's editor timing is scaled for a run.
struct GunTiming {
  int bullets;
  float fireTime;
  float pauseTime;
};

// `stageScaling` is off in test play, challenges, special missions, day-of-week bosses and raids.
GunTiming ScaledGunTiming(GunTiming editor, int difficulty, int stage, bool stageScaling);

// The factor on projectile speeds: 1.1 on Normal, 1.2 on Hard, else the gun's own.
float GunSpeedFactor(int difficulty, float own);

// Whether a muzzle is far enough inside the view for the player to see where its shots come from.
// A gun begins no burst from a craft that is still flying in or has left.
bool MuzzleInView(Vec3 muzzle);

// Waits, frame by frame, until the muzzle is in view.
Routine UntilInView(Ref<Object> muzzle);

// The turn about z that points an object's up axis from `from` at `to`.
Quat TurnToward(Vec3 from, Vec3 to);
// One frame of `object` turning its up axis toward `target`, by the share frame time x `rate` of
// the angle left; every gun, turret and homing shot steers this way. A target right on the object
// leaves it as it is.
void TurnToward(Object& object, Vec3 target, float rate);

// A gun made while sound effects are muted stays silent for its whole life.
void MuteIfEffectsMuted(SoundSource* sound);

// Turns `gun` toward the fighter every frame, at `rate` (read afresh each frame), for as long as
// there is a fighter; `target` holds the fighter it follows.
Routine TurnTowardFighter(Object& gun, Ref<Object>& target, const float& rate);
