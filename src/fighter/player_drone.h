#pragma once

#include <array>
#include <vector>

#include "platform/platform.h"

// The drone that escorts the fighter. It fires nothing itself: when enabled it hands the fighter
// its missile template, pool, launch points, attack and hit effect, and then trails the fighter.
class PlayerDrone : public Component {
 public:
  static constexpr int kLaunchPoints = 6;

  // Which drone this is.
  int NUM_drone = 0;

  Template OBJ_bullet;
  // Where its missiles strike: the template, and the ten made of it at the first launch, which
  // every launch installs on the play field.
  Template OBJ_DroneHitEffect;
  std::vector<Ref<Object>> pooled_DroneHitEff;
  float NUM_atkDrone = 1;
  std::array<Ref<Object>, kLaunchPoints> POS_missilePosition;

  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  Routine StartPlayerDron();
  void DroneHitEffectSetting();
};

// Steers a drone missile toward a random entry of the hub's target list.
class HommingMissile_Player : public Component {
 public:
  float NUM_speed = 8;
  float NUM_homingSpeed = 5;
  Ref<Object> Target;

  // A shielded enemy stops the steering; the missile flies on as it was.
  void Stop_Homing();

  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  Routine Homing();
};
