#pragma once

#include "platform/platform.h"

// A diver: drifts slowly at half speed, then dives at the fighter at full speed, faster on harder
// levels. It starts afresh each time its mover is activated.
class Homming_SuicideEnemy : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  void Move(Vec2 direction);

  // The template's values.
  float NUM_beginningTime = 0.7f;
  float NUM_speed = -8;
  float NUM_homingSpeed = 6;
  float GuideOffDistance = 3;

 private:
  static float DiveFactor(int difficulty);
  void HomingDelay() { homingStart = true; }
  Routine Homing();

  bool homingStart = false;
  Ref<Object> Target;
  // The drift, and then the dive, of this flight.
  float editSpeed = 0;
  float diveSpeed = 0;
};
