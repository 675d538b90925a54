// Movers that steer toward the fighter: one that flies straight and then homes in until close, a
// diver that drifts and then dives, and the bank of a model toward its sideways motion.

#include <algorithm>

#include "core/game_mnger.h"
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "enemies/enemy_move.h"
#include "enemies/homing.h"
#include "enemies/homing_enemies.h"

namespace {

Enemy* FirstEnemyUnder(const Object& holder) {
  for (const auto& child : holder.Children()) {
    if (auto* enemy = child->TryGet<Enemy>()) {
      return enemy;
    }
  }
  return nullptr;
}

}  // namespace

Routine HomeIn(Object& self, Ref<Object> target, const float& speed, float rate,
               float guideOffDistance) {
  for (int step = 1;; ++step) {
    SteerAlongUp(self, -speed);
    if (target) {
      SteerToward(self, target->Position(), rate);
    }
    if (step <= kEveryFrameSteps) {
      co_await NextFrame();
      continue;
    }
    const bool close =
        target && glm::distance(self.Position(), target->Position()) <= guideOffDistance;
    if (close || GM->GS != GameState::Gameplay) {
      co_return;
    }
    co_await NextFrame();
    co_await NextFrame();
  }
}

// Flies straight for a while, then homes in on the fighter until it is close. With no speed it is
// a turret that only turns.
class Homming_Enemy : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND(NUM_beginningTime, NUM_speed, NUM_homingSpeed, NUM_homingMoveSpeed);
  }

  void OnCreate() override {
    Target = GM->Target;
    if (NUM_speed == 0) {
      StartRoutine(&Homming_Enemy::Homing);
      return;
    }
    const Enemy* enemy = FirstEnemyUnder(*object);
    if (enemy != nullptr && enemy->NUM_minMoveSpeed != 0 && enemy->NUM_minMoveSpeed < NUM_speed) {
      NUM_speed = enemy->NUM_minMoveSpeed;
    }
    StartRoutine(&Homming_Enemy::EMove);
    GuideOffDistance = 3;
    StartRoutine(&Homming_Enemy::Homing_Move);
  }

  void Move(Vec2 direction) { object->Get<Body>()->velocity = direction * NUM_speed; }

 private:
  Routine Homing() {
    co_await WaitForSeconds(NUM_beginningTime);
    while (Target) {
      SteerToward(*object, Target->Position(), NUM_homingSpeed);
      co_await NextFrame();
    }
  }

  Routine EMove() {
    while (true) {
      SteerAlongUp(*object, -NUM_speed);
      co_await NextFrame();
    }
  }

  Routine Homing_Move() {
    co_await WaitForSeconds(NUM_beginningTime);
    StopRoutine(&Homming_Enemy::EMove);
    co_await HomeIn(*object, Target, NUM_homingMoveSpeed, NUM_homingSpeed, GuideOffDistance);
  }

  float NUM_beginningTime = 0;
  float NUM_speed = -4;
  float NUM_homingSpeed = 3;
  float NUM_homingMoveSpeed = -8;
  Ref<Object> Target;
  float GuideOffDistance = 0;
};

float Homming_SuicideEnemy::DiveFactor(int difficulty) {
  if (difficulty == Difficulty_Normal) {
    return 1.2f;
  }
  return difficulty == Difficulty_Hard ? 1.4f : 1;
}

void Homming_SuicideEnemy::Bind(Binder& bind) {
  BIND(NUM_beginningTime, NUM_speed, NUM_homingSpeed, GuideOffDistance);
}

// Each flight scales a copy of the template's speed, so a mover launched again dives no faster.
void Homming_SuicideEnemy::OnEnable() {
  Target = GM->Target;
  editSpeed = NUM_speed * 0.5f;
  diveSpeed = NUM_speed * DiveFactor(GM->NUM_currentDifficulty);
  homingStart = false;
  StartRoutine(&Homming_SuicideEnemy::Homing);
}

void Homming_SuicideEnemy::Move(Vec2 direction) {
  object->Get<Body>()->velocity = direction * editSpeed;
}

Routine Homming_SuicideEnemy::Homing() {
  CancelCall(&Homming_SuicideEnemy::HomingDelay);
  CallAfter(NUM_beginningTime, &Homming_SuicideEnemy::HomingDelay);
  for (int step = 1;; ++step) {
    SteerAlongUp(*object, -editSpeed);
    if (homingStart) {
      if (Target) {
        SteerToward(*object, Target->Position(), NUM_homingSpeed);
      }
      editSpeed = diveSpeed;
    }
    if (step <= kEveryFrameSteps) {
      co_await NextFrame();
      continue;
    }
    const bool close =
        Target && glm::distance(object->Position(), Target->Position()) <= GuideOffDistance;
    if (close || GM->GS != GameState::Gameplay) {
      co_return;
    }
    co_await NextFrame();
    co_await NextFrame();
  }
}

// Banks its model toward the way it moves sideways, and levels it when it flies straight.
class EnemyMoveRotate : public Component {
 public:
  void Bind(Binder& bind) override { BIND(speed, angle); }

  void OnStart() override { old_pos = object->Position(); }

  void OnUpdate() override {
    const float x = object->Position().x;
    if (x == old_pos.x) {
      Right = kNoRotation;
      object->localRotation = Slerp(object->localRotation, Right, 2 * Time::Delta());
    } else {
      Right = FromEuler({0, x > old_pos.x ? -angle : angle, 0});
      object->localRotation = Slerp(object->localRotation, Right, Time::Delta() * speed);
    }
    old_pos.x = x;
  }

 private:
  Quat Right = kNoRotation;
  Vec3 old_pos{0};
  float speed = 1;
  float angle = 10;
};

REGISTER_COMPONENT(Homming_Enemy);
REGISTER_COMPONENT(Homming_SuicideEnemy);
REGISTER_COMPONENT(EnemyMoveRotate);
