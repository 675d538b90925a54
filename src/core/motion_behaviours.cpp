// Small components that content hangs on an object to move or turn it without code of its own.

#include "platform/platform.h"

namespace {

// Scrolls the object's picture for ever.
class ImageScroll : public Component {
 public:
  void Bind(Binder& bind) override { BIND(ScrollSpeed, sideways_); }

  void OnUpdate() override {
    object->Get<Image>()->offset[sideways_ ? 0 : 1] =
        static_cast<float>(std::fmod(Time::Now() * ScrollSpeed, 1));
  }

 private:
  float ScrollSpeed = 0.06f;
  bool sideways_ = false;
};

// Moves the object once by an offset, or with OK_rigid sends it off against its up axis.
class Move : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND(OK_rigid, OK_world, OK_Xmove, OK_Ymove, Num_X, Num_Y, Num_Z, Num_mSpeed, Num_mDelay);
  }

  void OnStart() override {
    if (OK_rigid) {
      CallAfter(Num_mDelay, &Move::Move_RIgid);
    } else {
      Glide().Relative().With(Ease::OutQuart).Delay(Num_mDelay);
    }
  }

 private:
  void Move_RIgid() { object->Get<Body>()->velocity = -Num_mSpeed * Normalized(object->Up()); }

  Tween& Glide() const {
    if (OK_world) {
      return TweenPosition(object, {Num_X, Num_Y, Num_Z}, Num_mSpeed);
    }
    if (OK_Xmove || OK_Ymove) {
      return OK_Xmove ? TweenLocalX(object, Num_X, Num_mSpeed)
                      : TweenLocalY(object, Num_Y, Num_mSpeed);
    }
    return TweenLocalPosition(object, {Num_X, Num_Y, Num_Z}, Num_mSpeed);
  }

  bool OK_rigid = false;
  bool OK_world = false;
  bool OK_Xmove = false;
  bool OK_Ymove = false;
  float Num_X = 0;
  float Num_Y = 0;
  float Num_Z = 0;

  // Seconds; with OK_rigid, a speed.
  float Num_mSpeed = 0;
  float Num_mDelay = 0;
};

// Adds angles to the object's rotation over Num_speed seconds: once, to and fro, or round and
// round.
class Rotate : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND(OK_PingPong, OK_360, OK_Drop, Num_X, Num_Y, Num_Z, Num_speed, Num_delay, moveEase);
  }

  void OnEnable() override {
    const bool repeats = OK_PingPong || OK_360;
    if (OK_Drop && !repeats) {
      CallAfter(0.1f, &Rotate::drop);
      return;
    }
    TweenTurn(object, {Num_X, Num_Y, Num_Z}, Num_speed)
        .With(moveEase)
        .Delay(Num_delay)
        .Loops(repeats ? Tween::kForever : 1,
               OK_PingPong ? Tween::Loop::Yoyo : Tween::Loop::Restart);
  }

  void OnDisable() override { KillTweens(object); }

 private:
  void drop() { object->SetRotation(glm::normalize(Quat(0, Num_X, Num_Y, Num_Z))); }

  bool OK_PingPong = false;
  bool OK_360 = false;
  bool OK_Drop = false;
  float Num_X = 0;
  float Num_Y = 0;
  float Num_Z = 0;
  float Num_speed = 10;
  float Num_delay = 0;
  Ease moveEase = Ease::Linear;
};

// Bobs an object up and down while it shows.
class ButtonMoving : public Component {
 public:
  void Bind(Binder& bind) override {
    OBJ_button = object;
    BIND_OPTIONAL(OBJ_button);
    BIND(move, time, delay, Local);
  }

  void OnLoaded() override { rest_ = OBJ_button->localPosition; }

  void OnEnable() override {
    (Local ? TweenLocalY : TweenY)(OBJ_button, move, time)
        .Relative()
        .With(Ease::InOutQuad)
        .Delay(delay)
        .Loops(Tween::kForever, Tween::Loop::Yoyo);
  }

  void OnDisable() override {
    KillTweens(OBJ_button);
    OBJ_button->localPosition = rest_;
  }

 private:
  Ref<Object> OBJ_button;
  Vec3 rest_{0};
  float move = 0.05f;
  float time = 0.2f;
  float delay = 0;
  bool Local = false;
};

// Holds the object level, and where it sits beside its parent as built, however the parent turns
// later: an HP bar over a diving craft stays a bar over it.
class KeepLevel : public Component {
 public:
  void OnLoaded() override {
    const Object* parent = object->Parent();
    offset_ =
        parent != nullptr ? parent->localRotation * object->localPosition : object->localPosition;
  }
  void OnEnable() override { Hold(); }
  void OnLateUpdate() override { Hold(); }

 private:
  void Hold() {
    if (const Object* parent = object->Parent()) {
      object->SetPosition(parent->Position() + offset_ * parent->WorldScale());
      object->SetRotation(kNoRotation);
    }
  }

  Vec3 offset_{0};
};

}  // namespace

REGISTER_COMPONENT(ImageScroll);
REGISTER_COMPONENT(Move);
REGISTER_COMPONENT(Rotate);
REGISTER_COMPONENT(ButtonMoving);
REGISTER_COMPONENT(KeepLevel);
