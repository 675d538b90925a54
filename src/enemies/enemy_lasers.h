#pragma once

#include <vector>

#include "platform/platform.h"

// A bullet gun that shows its aim first: a head with a trail that runs out to the wall it points
// at, or a path that bounces up to three times; then a burst along that aim. Below the screen it
// stops for good.
class EnemyFire_LaserLine : public Component {
 public:
  enum class LaserLineType { LaserLine, LaserLineReflect };

  void ShotOff();
  Object* GetPooledObject();
  Object* GetPooledObject_Missile() { return GetPooledObject(); }

  void Bind(Binder& bind) override;
  void OnStart() override;
  void OnDisable() override;

 private:
  Routine Fire();
  Routine Fire_Reflect();
  Routine LaserWarning_Reflect();
  Routine PlayerHoming();
  void ShowSightLine();
  void Shot();
  void Homing(bool on);

  Ref<SoundSource> AS;
  Ref<Object> OBJ_fireEffect;
  Ref<Object> POS_firePosition;
  int NUM_BulletType = 0;
  bool OK_Missile = false;
  Pool* pooledBullets = nullptr;
  float NUM_beginningTime = 1;
  float NUM_fireTime = 0.05f;
  float SemiAutoShotTime = 2;
  int NUM_bulletCount = 0;
  int NUM_bullet = 1;
  bool OK_homing = false;
  float NUM_homingSpeed = 20;
  Ref<Object> Target;
  bool OK_soundOff = false;
  float NUM_shotOffTime = 0;
  LaserLineType lineType = LaserLineType::LaserLine;
  std::vector<Layer> layerMask;
  Ref<Object> OBJ_LaserLine;
  Ref<Line> lr;
  float NUM_BulletSpeed = 1;
};

// A beam: a thin warning line for a time that shortens with difficulty, then a straight or
// bouncing beam that hurts the fighter at most once. Each warning waits for the muzzle to be in
// view.
class EnemyFire_LaserShot : public Component {
 public:
  enum class LaserShotType { LaserShot, LaserShotReflect };

  void ShotOff();

  void Bind(Binder& bind) override;
  void OnStart() override;
  void OnDisable() override;

 private:
  Routine Fire_Laser();
  Routine Fire_LaserReflect();
  Routine LaserWarning();
  Routine LaserWarning_Reflect();
  Routine LaserAttack();
  Routine LaserAttck_Reflect();
  Routine LineRender_SizeAni();
  Routine PlayerHoming();
  void AimWarning();
  void BeamOn(bool on);
  void BeamWidth(float width);
  void PlaceEndEffect(Vec2 at, bool shown);
  void Homing(bool on);

  Ref<SoundSource> AS;
  Ref<Object> OBJ_fireEffect;
  Ref<Object> OBJ_endEffect;
  Ref<Object> POS_firePosition;
  float NUM_beginningTime = 1;
  float NUM_fireTime = 0.05f;
  float NUM_duration = 0.5f;
  float NUM_WarningTime = 1;
  bool OK_homing = false;
  float NUM_homingSpeed = 3;
  Ref<Object> Target;
  bool OK_soundOff = false;
  float NUM_shotOffTime = 0;
  LaserShotType AttackType = LaserShotType::LaserShot;
  std::vector<Layer> layerMask;
  std::vector<Layer> Shot_layerMask;
  Ref<Line> lr;
  Ref<Line> laserShot_lr;
  float LaserSize = 1;
  RayHit Hit;
  float AtkPow = 2;
};

// The path of a shot that bounces up to three times, from the gun at `start`: 2 to 4 points.
// `endAtFireShield` stops it at a fire shield.
std::vector<Vec3> BouncingPath(Vec3 start, Vec2 origin, Vec2 direction,
                               const std::vector<Layer>& layers, bool endAtFireShield);

// 1.2 s on Easy, 1.0 on Normal, 0.8 on Hard; the challenge level keeps the gun's own.
float BeamWarningTime(int difficulty, float own);
