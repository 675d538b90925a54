/*
 * Carries a wave member from set-up to flight. The child is made first, ahead of time or on the
 * spot, and placed under the holder; a delayed launch then corrects the speed, shows the holder,
 * aims it, sets its velocity and starts its tweens. A holder whose turn is animated also gets a
 * routine that renews the velocity each frame.
 */
#include "enemies/enemy_move.h"

#include <algorithm>

#include "core/game_mnger.h"
#include "enemies/bullet.h"
#include "enemies/enemy.h"

REGISTER_COMPONENT(EnemyMove);

Quat MoverAim(const Object& self, Vec3 target) {
  if (self.Angle() == 0) {
    return kNoRotation;
  }
  const Vec3 from = self.Position();
  return FromAngle(AngleOf(Vec2(target.x - from.x, target.y - from.y)));
}

// Covers a share of the turn still left: rate 3 over a 0.02 s frame gives 0.06. The cap at 1 stops
// a long frame from swinging past the aim.
void SteerToward(Object& self, Vec3 target, float rate) {
  self.SetRotation(
      Slerp(self.Rotation(), MoverAim(self, target), std::min(Time::Delta() * rate, 1.0f)));
}

// With a floor of 6, speed 4 becomes 6 and speed 8 stays 8; with no floor, 4 becomes 4.4.
float LaunchSpeed(float speed, float floor) {
  if (floor > 0) {
    return floor > speed ? floor : speed;
  }
  return speed * 1.1f;
}

void EnemyMove::Bind(Binder& bind) {
  BIND(NUM_startTime, NUM_speed, OK_RotationOn, OK_Rotation2On, OK_RotationPing, OK_Xmove,
       NUM_RSpeed, NUM_RDelay, Num_X, Num_Y, Num_Z, Num_mSpeed, Num_mDelay, OK_XmoveYoyo, OK_Ease,
       moveEase, OK_directHoming, EnemyPos, OBJ_Enemy);
}

void EnemyMove::EnemyActive() {
  if (!OBJ_Enemy) {
    return;
  }
  Object* enemy = madeAhead_ ? object->Adopt(std::move(madeAhead_)) : OBJ_Enemy.Instantiate(object);
  // The made object's own depth wins over the stored z; only x and y come from EnemyPos.
  EnemyPos.z = enemy->localPosition.z;
  enemy->localPosition = EnemyPos;
}

void EnemyMove::MakeAhead() {
  if (OBJ_Enemy && !madeAhead_) {
    madeAhead_ = OBJ_Enemy.Assemble();
  }
}

void EnemyMove::EnemyStart() {
  CallAfter(NUM_startTime, &EnemyMove::EnemyStart2);
}

void EnemyMove::EnemyStart2() {
  // Stays null when no child has an Enemy; depth and speed are then left as set.
  Enemy* enemy = nullptr;
  for (const auto& child : object->Children()) {
    enemy = child->TryGet<Enemy>();
    if (enemy != nullptr) {
      break;
    }
  }
  if (enemy != nullptr) {
    if (!enemy->OK_boss) {
      Vec3 position = object->Position();
      position.z = 0;
      object->SetPosition(position);
    }
    if (!OK_RotationOn && !OK_Rotation2On) {
      NUM_speed = LaunchSpeed(NUM_speed, enemy->NUM_minMoveSpeed);
    }
  }
  object->Show();
  if (OK_directHoming && GM->Target) {
    Target = GM->Target;
    object->SetRotation(MoverAim(*object, Target->Position()));
  }
  // Must follow the aiming, since the velocity is taken along the up axis.
  SteerAlongUp(*object, -NUM_speed);
  StartTurn();
  StartMovement();
}

void EnemyMove::StartTurn() {
  const Vec3 turn{Num_X, Num_Y, Num_Z};
  if (OK_RotationOn || OK_Rotation2On) {
    if (!OK_Ease) {
      moveEase = OK_RotationOn ? Ease::Linear : Ease::InOutBack;
    }
    TweenWorldTurn(object, turn, NUM_RSpeed).With(moveEase).Delay(NUM_RDelay);
    // The tween swings the up axis, so the velocity has to be renewed each frame or the path would
    // stay straight.
    StartRoutine(&EnemyMove::EMove);
  } else if (OK_RotationPing) {
    if (!OK_Ease) {
      moveEase = Ease::InOutCubic;
    }
    TweenTurn(object, turn, NUM_RSpeed)
        .With(moveEase)
        .Delay(NUM_RDelay)
        .Loops(Tween::kForever, Tween::Loop::Yoyo);
    StartRoutine(&EnemyMove::EMove);
  }
}

void EnemyMove::StartMovement() {
  if (Num_mSpeed == 0) {
    return;
  }
  if (OK_XmoveYoyo) {
    if (!OK_Ease) {
      moveEase = Ease::InOutQuad;
    }
    TweenX(object, Num_X, Num_mSpeed)
        .Relative()
        .With(moveEase)
        .Delay(Num_mDelay)
        .Loops(Tween::kForever, Tween::Loop::Yoyo);
    return;
  }
  if (!OK_Ease) {
    moveEase = Ease::OutQuart;
  }
  Tween& tween = OK_Xmove ? TweenLocalX(object, Num_X, Num_mSpeed)
                          : TweenLocalPosition(object, {Num_X, Num_Y, Num_Z}, Num_mSpeed);
  tween.Relative().With(moveEase).Delay(Num_mDelay);
}

Routine EnemyMove::EMove() {
  while (true) {
    SteerAlongUp(*object, -NUM_speed);
    co_await NextFrame();
  }
}
