// Enemy missiles that chase the fighter from launch and give up once they have come close; the
// second kind also gets a boost one second after launch.

#include "enemies/homing_missiles.h"

#include <algorithm>

#include "core/game_mnger.h"
#include "enemies/bullet.h"
#include "enemies/homing.h"

// The factor scales the size and keeps the sign: a speed of -6 becomes about -7.2 on Hard. A
// difficulty that is neither Normal nor Hard leaves it unchanged.
float MissileSpeed(float speed, int difficulty) {
  if (difficulty == Difficulty_Normal) {
    return speed * 1.1f;
  }
  return difficulty == Difficulty_Hard ? speed * 1.2f : speed;
}

float MissileBoost(float boost, int difficulty) {
  // Subtracting makes a negative boost stronger: -14 at difficulty 2 gives -16, and so does
  // anything above 2.
  return boost - static_cast<float>(std::min(difficulty, 2));
}

class HommingMissile_Enemy : public Component {
 public:
  void Bind(Binder& bind) override { BIND(NUM_speed, NUM_homingSpeed, GuideOffDistance); }

  void OnEnable() override {
    Target = GM->Target;
    editSpeed = MissileSpeed(NUM_speed, GM->NUM_currentDifficulty);
    StartRoutine(&HommingMissile_Enemy::Homing);
  }

 private:
  Routine Homing() {
    co_await HomeIn(*object, Target, editSpeed, NUM_homingSpeed, GuideOffDistance);
  }

  float NUM_speed = -6;
  float NUM_homingSpeed = 5;
  Ref<Object> Target;
  float GuideOffDistance = 3;
  float editSpeed = 0;
};

class HommingMissileE_SpeedUp : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND(NUM_speed, NUM_homingSpeed, NUM_EddSpeedUp, GuideOffDistance);
  }

  // A boost still pending from the last flight must not reach this one.
  void OnEnable() override {
    Target = GM->Target;
    // SteedUp adds to editSpeed, so each flight must start again from the template's value or the
    // boosts would pile up.
    editSpeed = NUM_speed;
    OK_speedUp = false;
    CancelCall(&HommingMissileE_SpeedUp::SteedUp);
    CallAfter(1, &HommingMissileE_SpeedUp::SteedUp);
    StartRoutine(&HommingMissileE_SpeedUp::Homing);
  }

  void SteedUp() {
    OK_speedUp = true;
    // With the default values at difficulty 0, -3 becomes -17.
    editSpeed += MissileBoost(NUM_EddSpeedUp, GM->NUM_currentDifficulty);
  }

 private:
  Routine Homing() {
    co_await HomeIn(*object, Target, editSpeed, NUM_homingSpeed, GuideOffDistance);
    // The chase ended before the boost came. The pending call is cancelled first, since it would
    // add the boost a second time; the missile then takes its boost at once and flies on along its
    // own up axis.
    if (!OK_speedUp) {
      CancelCall(&HommingMissileE_SpeedUp::SteedUp);
      SteedUp();
      SteerAlongUp(*object, -editSpeed);
    }
  }

  float NUM_speed = -3;
  float NUM_homingSpeed = 5;
  float NUM_EddSpeedUp = -14;
  Ref<Object> Target;
  float GuideOffDistance = 3;
  float editSpeed = 0;
  bool OK_speedUp = false;
};

REGISTER_COMPONENT(HommingMissile_Enemy);
REGISTER_COMPONENT(HommingMissileE_SpeedUp);
