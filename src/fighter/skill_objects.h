#pragma once

#include <vector>

#include "platform/platform.h"

class PlayerDronFire;

// What the ultimates launch, and the two weapons that Fighter7 and Fighter8 carry all stage. Skill
// objects come from the fighter's skill pool and start afresh each time they are enabled.

// Fighter2: a gun drone that sways above the fighter and then leaves upward.
class PlayerSkill02 : public Component {
 public:
  Ref<PlayerDronFire> OBJ_fire;

  void EndMoving();
  void DronOff();

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
};

// Fighter3: a blade that pierces every enemy and erases shots.
class PlayerSkill03 : public Component {
 public:
  float NUM_SkillAtk = 50;
  float NUM_speed = 20;
  Template Eff_destroyBullet;
  Template Eff_destroyMissile;

  void fire();

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
};

// Fighter4: a homing missile, saws first.
class PlayerSkill04 : public Component {
 public:
  float NUM_speed = -15;
  float NUM_homingSpeed = 15;
  float NUM_SkillAtk = 3;
  Ref<Object> Target;
  Template Eff_destroyBullet;

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Homing();
};

// Fighter6: a drone with a fire shield that stops shots and beams.
class PlayerSkill06 : public Component {
 public:
  // The barrier's own answer to a shot it stops, besides the shot's.
  Ref<SoundSource> AS_Damage;
  Ref<PlayerDronFire> OBJ_fire;
  Ref<Object> OBJ_dron;
  Ref<Image> RD;
  Template Eff_destroyBullet;
  Template Eff_destroyMissile;
  Template OBJ_FireShield;

  // A rocket or a saw struck the drone.
  void HitRocket();
  void HitColorChange();
  void HitColorOriginal();
  void EndMoving();
  void DronOff();

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine FireShield();
  void Shake();

  Ref<Object> OBJ_FireShieldTemp;
};

// Fighter7: a fireball that rises from below and bursts on the first enemy.
class PlayerSkill07 : public Component {
 public:
  float NUM_SkillAtk = 6;
  Template Eff_hitSkill;

  void SkillOff();

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
};

// Fighter7's flame thrower: two seconds of flame in every five.
class PlayerSkill07_FireFlame : public Component {
 public:
  Ref<Object> OBJ_FireEffect;
  Ref<Object> OBJ_damageColider;
  Ref<SoundSource> AS_Frie;

  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  Routine Flame();
};

// The flame's collider: one blow every tenth of a second, to the first enemy in it.
class PlayerSkill07_FireFlameDamage : public Component {
 public:
  bool OK_damage = true;

  void delayDamage();

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnTriggerStay(Collider& other) override;
};

// Fighter8: a star that rises across the screen with a corona that erases shots.
class PlayerSkill08 : public Component {
 public:
  float NUM_SkillAtk = 40;
  Template Eff_destroyBullet;
  Template Eff_destroyMissile;
  Template OBJ_FireShield;

  void SkillOff();

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine FireShield();

  Ref<Object> OBJ_FireShieldTemp;
};

// Fighter8's chain lightning: bursts of 31 strikes on random enemies, two seconds apart.
class LightningBoltScript : public Component {
 public:
  Ref<Object> StartObject;
  Vec3 StartPosition{0};
  Ref<Object> EndObject;
  int Generations = 6;
  float ChaosFactor = 0.15f;
  Ref<SoundSource> AS_Frie;

  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  Routine Lightging_fire();
  void DrawBolt(Vec3 from, Vec3 to);

  Ref<Line> line_;
  std::vector<Vec3> segments_;
};

// Erases an enemy shot that a skill object touched; returns whether it was one.
bool EraseShot(Collider& other, const Template& bulletEffect, const Template& missileEffect);

// A rocket or a saw was struck by a skill object: when that is Fighter6's drone, it shows the blow.
void ShowBlowOnDrone(Object& skillObject);
