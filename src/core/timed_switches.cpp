// Small components that content hangs on an object to show or hide something after a time.

#include "core/game_mnger.h"

namespace {

// Shows its target, or makes a copy of OBJ_Enemy under itself; if it names difficulties, only on
// those.
class SetActiveObject : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND(time, Difficult1, Difficult2, Difficult3, OBJ_Enemy);
    if (!OBJ_Enemy) {
      BIND(Target_Obj);
    }
  }

  void OnEnable() override {
    const std::array shownOn = {Difficult1, Difficult2, Difficult3};
    if (shownOn == std::array<bool, 3>{} ||
        shownOn[std::min<int>(GM->NUM_currentDifficulty, Difficulty_Hard)]) {
      CallAfter(time, &SetActiveObject::Obj_On);
    }
  }

 private:
  void Obj_On() {
    if (OBJ_Enemy) {
      Target_Obj = OBJ_Enemy.InstantiateInactive(object);
      Target_Obj->localPosition = Vec3(0);
    }
    if (Target_Obj) {
      Target_Obj->Show();
    }
  }

  float time = 0;
  bool Difficult1 = false;
  bool Difficult2 = false;
  bool Difficult3 = false;
  Ref<Object> Target_Obj;
  Template OBJ_Enemy;
};

// Shows one of its objects, after one of its times.
class SetActiveObject_Random : public Component {
 public:
  void Bind(Binder& bind) override {
    bind.Required("StartTime", StartTime);
    BIND(OBJ);
  }

  void OnStart() override { CallAfter(Random::Pick(StartTime), &SetActiveObject_Random::ObjectOn); }

 private:
  void ObjectOn() {
    if (Object* chosen = Random::Pick(OBJ)) {
      chosen->Show();
    }
  }

  std::vector<float> StartTime;
  std::vector<Ref<Object>> OBJ;
};

// Hides its object `time` after each activation.
class SetActiveFalseObject : public Component {
 public:
  void Bind(Binder& bind) override { BIND(time); }

  void OnEnable() override {
    CancelCall(&SetActiveFalseObject::Obj_Off);
    CallAfter(time, &SetActiveFalseObject::Obj_Off);
  }

 protected:
  float time = 0;

 private:
  void Obj_Off() { object->Hide(); }
};

// The same for a pooled effect.
class DestroyParticles : public SetActiveFalseObject {
 public:
  void Bind(Binder& bind) override {
    time = 3;
    bind.Field("Timer", time);
  }
};

// Plays its object's sound a while after each activation.
class SoundCtrl : public Component {
 public:
  void Bind(Binder& bind) override { BIND(NUM_playTime); }
  void OnEnable() override { StartRoutine(&SoundCtrl::PlayLater); }

 private:
  Routine PlayLater() {
    co_await WaitForSeconds(NUM_playTime);
    object->Get<SoundSource>()->Play();
  }

  float NUM_playTime = 0;
};

}  // namespace

REGISTER_COMPONENT(SetActiveObject);
REGISTER_COMPONENT(SetActiveObject_Random);
REGISTER_COMPONENT(SetActiveFalseObject);
REGISTER_COMPONENT(DestroyParticles);
REGISTER_COMPONENT(SoundCtrl);
