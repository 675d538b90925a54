// Components beside Bullet that change a projectile's speed, heading or size over its flight. Each
// starts afresh at every activation, since deactivation ends its routines.

#include <algorithm>

#include "enemies/bullet.h"
#include "enemies/bullet_movers.h"

namespace {

Bullet& SiblingBullet(const Object& object) {
  return *object.Get<Bullet>();
}

}  // namespace

// Draws a speed once per life; it applies from the next flight on, unless a gun sets one.
class BulletRandomSpeed : public Component {
 public:
  void Bind(Binder& bind) override { BIND(max, min); }

  void OnEnable() override {
    if (std::exchange(drawn_, true)) {
      return;
    }
    random = Random::Float(min, max);
    SiblingBullet(*object).speed = random;
  }

 private:
  float random = 0;
  float max = 0;
  float min = 0;
  bool drawn_ = false;
};

// Grows from minScale to maxScale in 1 s.
class BulletScale : public Component {
 public:
  void Bind(Binder& bind) override { BIND(maxScale, minScale); }

  void OnEnable() override {
    KillTweens(object);
    object->localScale = Vec3(minScale);
    TweenScale(object, Vec3(maxScale), 1).With(Ease::Linear);
  }

 private:
  float maxScale = 1;
  float minScale = 1;
};

class BulletScaleUp : public Component {
 public:
  void Bind(Binder& bind) override { BIND(vec_minScale, vec_maxScale, time); }

  void OnEnable() override {
    KillTweens(object);
    object->localScale = vec_minScale;
    TweenScale(object, vec_maxScale, time).With(Ease::Linear);
  }

 private:
  Vec3 vec_minScale{1};
  Vec3 vec_maxScale{1};
  float time = 0.2f;
};

// Starts fast and slows in steps of 0.1 s until it is at or below its end speed.
class BulletSpeedDown : public Component {
 public:
  void Bind(Binder& bind) override { BIND(NUM_bulletSpeed, NUM_endSpeed, NUM_downSpeed); }
  void OnEnable() override { StartRoutine(&BulletSpeedDown::BulletSpeed); }

 private:
  Routine BulletSpeed() {
    Bullet& bullet = SiblingBullet(*object);
    bullet.speed = NUM_bulletSpeed;
    SteerAlongUp(*object, bullet.speed);
    while (true) {
      bullet.speed -= NUM_downSpeed;
      SteerAlongUp(*object, bullet.speed);
      if (bullet.speed <= NUM_endSpeed) {
        co_return;
      }
      co_await WaitForSecondsAndFrame(0.1f);
    }
  }

  float NUM_bulletSpeed = 10;
  float NUM_endSpeed = 3;
  float NUM_downSpeed = 0.5f;
};

// The seventh fighter's shot: a burst of speed that settles at a drawn cruising speed.
class BulletSpeedDown_Player7 : public Component {
 public:
  void OnEnable() override { StartRoutine(&BulletSpeedDown_Player7::BulletSpeed); }

 private:
  Routine BulletSpeed() {
    NUM_bulletSpeed = static_cast<float>(Random::Int(40, 46));
    NUM_endSpeed = static_cast<float>(Random::Int(15, 21));
    NUM_downSpeed = 10;
    Bullet& bullet = SiblingBullet(*object);
    bullet.speed = NUM_bulletSpeed;
    SteerAlongUp(*object, bullet.speed);
    co_await WaitForSeconds(0.2f);
    while (true) {
      bullet.speed -= NUM_downSpeed;
      SteerAlongUp(*object, bullet.speed);
      if (bullet.speed <= NUM_endSpeed) {
        break;
      }
      co_await WaitForSecondsAndFrame(0.01f);
    }
    bullet.speed = NUM_endSpeed;
    SteerAlongUp(*object, bullet.speed);
  }

  float NUM_bulletSpeed = 50;
  float NUM_endSpeed = 20;
  float NUM_downSpeed = 10;
};

// Waits, then speeds up in steps of 0.05 s until it reaches its end speed.
class BulletSpeedUp : public Component {
 public:
  void Bind(Binder& bind) override { BIND(NUM_bulletSpeed, NUM_endSpeed, NUM_speed, NUM_delay); }
  void OnEnable() override { StartRoutine(&BulletSpeedUp::BulletSpeed); }

 private:
  Routine BulletSpeed() {
    Bullet& bullet = SiblingBullet(*object);
    bullet.speed = NUM_bulletSpeed;
    SteerAlongUp(*object, bullet.speed);
    co_await WaitForSeconds(NUM_delay);
    while (true) {
      bullet.speed += NUM_speed;
      SteerAlongUp(*object, bullet.speed);
      if (bullet.speed >= NUM_endSpeed) {
        co_return;
      }
      co_await WaitForSecondsAndFrame(0.05f);
    }
  }

  float NUM_bulletSpeed = 0;
  float NUM_endSpeed = 0;
  float NUM_speed = 0.5f;
  float NUM_delay = 0.3f;
};

// Curves off to a random side by 5 to 19 degrees.
class BulletRandomMove : public Component {
 public:
  void Bind(Binder& bind) override { BIND(NUM_bulletSpeed, moveEase); }

  void OnEnable() override {
    const int side = Random::Int(0, 2);
    const auto angle = static_cast<float>(Random::Int(5, 20));
    Num_rotageSpeed = Random::Float(0.5f, 1);
    TweenTurn(object, {0, 0, side == 1 ? -angle : angle}, Num_rotageSpeed)
        .With(moveEase)
        .Delay(0.1f);
    RestartRoutine(&BulletRandomMove::EMove);
  }

 private:
  Routine EMove() {
    while (true) {
      SteerAlongUp(*object, NUM_bulletSpeed);
      co_await NextFrame();
    }
  }

  float Num_rotageSpeed = 0.5f;
  float NUM_bulletSpeed = 16;
  Ease moveEase = Ease::Linear;
};

// Turns by Num_X degrees, once or to and fro, and follows its heading.
class BulletXmoving : public Component {
 public:
  enum class BulletMoving { normal, yoyo };

  void Bind(Binder& bind) override {
    bind.Choice("MoveType", MoveType, {"normal", "yoyo"});
    BIND(moveEase, MoveSpeed, Num_X, YoyoSpeed);
  }

  void OnEnable() override {
    Tween& turn = TweenWorldTurn(object, {0, 0, Num_X}, YoyoSpeed).With(moveEase);
    if (MoveType == BulletMoving::yoyo) {
      turn.Loops(Tween::kForever, Tween::Loop::Yoyo);
    }
    StartRoutine(&BulletXmoving::Steer);
  }

  void OnDisable() override { KillTweens(object); }

 private:
  Routine Steer() {
    while (true) {
      SteerAlongUp(*object, MoveSpeed);
      co_await NextFrame();
    }
  }

  BulletMoving MoveType = BulletMoving::normal;
  Ease moveEase = Ease::Linear;
  float MoveSpeed = 0;
  float Num_X = 0;
  float YoyoSpeed = 0;
};

// Two halves that weave apart and together while the pair flies straight.
class BulletZigzag : public Component {
 public:
  void Bind(Binder& bind) override { BIND(Num_Speed, moveEase, OBJ_BulletL, OBJ_BulletR); }

  void OnEnable() override {
    TweenLocalX(OBJ_BulletL, 0.1f, Num_Speed)
        .Relative()
        .With(moveEase)
        .Loops(Tween::kForever, Tween::Loop::Yoyo);
    TweenLocalX(OBJ_BulletR, -0.1f, Num_Speed)
        .Relative()
        .With(moveEase)
        .Loops(Tween::kForever, Tween::Loop::Yoyo);
  }

  void OnDisable() override {
    KillTweens(OBJ_BulletL);
    KillTweens(OBJ_BulletR);
    OBJ_BulletL->localPosition = {-0.2f, 0, 0};
    OBJ_BulletR->localPosition = {0.2f, 0, 0};
  }

 private:
  float Num_Speed = 0.2f;
  Ease moveEase = Ease::Linear;
  Ref<Object> OBJ_BulletL;
  Ref<Object> OBJ_BulletR;
};

void BulletLaserLine::OnUpdate() {
  const Vec3 position = object->Position();
  object->SetPosition(position +
                      (EndPosition - position) * std::clamp(Time::Delta() * 3, 0.0f, 1.0f));
}

// A marker that projectile templates may carry.
class BulletDestroy : public Component {};

REGISTER_COMPONENT(BulletRandomSpeed);
REGISTER_COMPONENT(BulletScale);
REGISTER_COMPONENT(BulletScaleUp);
REGISTER_COMPONENT(BulletSpeedDown);
REGISTER_COMPONENT(BulletSpeedDown_Player7);
REGISTER_COMPONENT(BulletSpeedUp);
REGISTER_COMPONENT(BulletRandomMove);
REGISTER_COMPONENT(BulletXmoving);
REGISTER_COMPONENT(BulletZigzag);
REGISTER_COMPONENT(BulletLaserLine);
REGISTER_COMPONENT(BulletDestroy);
