#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scheduler.h"

class Binder;
class Collider;
class Graphic;
class Object;

// A behaviour that hangs on an object. Override the steps of the life cycle that matter, name the
// fields and operations that content may use in Bind, and add REGISTER_COMPONENT to the source
// file.
class Component : public Referable {
 public:
  ~Component() override;

  Object* object = nullptr;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Enabled, and on an object that is active.
  bool IsLive() const { return live_; }

  // Runs the routine up to its first wait inside this call. Does nothing on an inactive object.
  template <class Self, class... Parameters>
  void StartRoutine(Routine (Self::*routine)(Parameters...),
                    std::type_identity_t<Parameters>... arguments) {
    static_assert(!(std::is_reference_v<Parameters> || ...),
                  "A routine outlives its caller: take arguments by value");
    Start(MemberName::Of(routine), (static_cast<Self*>(this)->*routine)(std::move(arguments)...));
  }

  // Stops every routine of that name. One that stops itself runs on to its next wait.
  template <class Self, class... Parameters>
  void StopRoutine(Routine (Self::*routine)(Parameters...)) {
    Scheduler::Stop(*this, Scheduler::Kind::Routines, MemberName::Of(routine));
  }

  template <class Self, class... Parameters>
  void RestartRoutine(Routine (Self::*routine)(Parameters...),
                      std::type_identity_t<Parameters>... arguments) {
    StopRoutine(routine);
    StartRoutine(routine, std::move(arguments)...);
  }

  // Starts the routine when `on`, else stops every routine of that name: for a behaviour that a
  // flag turns on and off, such as a gun's turning toward the fighter.
  template <class Self>
  void SwitchRoutine(Routine (Self::*routine)(), bool on) {
    if (on) {
      StartRoutine(routine);
    } else {
      StopRoutine(routine);
    }
  }

  void StopAllRoutines();

  // Delayed calls use game time, stack, and outlive deactivation.
  template <class Self>
  void CallAfter(float seconds, void (Self::*method)()) {
    CallRepeating(seconds, 0, method);
  }

  template <class Self>
  void CallRepeating(float firstSeconds, float period, void (Self::*method)()) {
    Call(MemberName::Of(method), firstSeconds, period,
         [self = static_cast<Self*>(this), method] { (self->*method)(); });
  }

  template <class Self>
  void CancelCall(void (Self::*method)()) {
    Scheduler::Stop(*this, Scheduler::Kind::Calls, MemberName::Of(method));
  }

  void CancelAllCalls();

  // Whether a routine of that name is running, or a call of that name is pending.
  template <class Member>
  bool IsScheduled(Member member) const {
    return Scheduler::IsWaiting(*this, MemberName::Of(member));
  }

  // Names the fields, references and operations that content files may use.
  virtual void Bind(Binder& /*bind*/) {}

  // Everything in the file is bound; nothing of it is active yet. Children come before parents.
  virtual void OnLoaded() {}

  // At the object's first activation, inside that call.
  virtual void OnCreate() {}
  virtual void OnEnable() {}

  // Once, at the head of the frame after the component was first enabled.
  virtual void OnStart() {}
  virtual void OnUpdate() { updates_ = false; }

  // After this frame's movement, for what only follows: layout, trails, particles.
  virtual void OnLateUpdate() { lateUpdates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // Two solid colliders met. The normal points away from the other one.
  virtual void OnCollisionEnter(Collider& /*other*/, Vec2 /*normal*/) {}
  virtual void OnCollisionStay(Collider& /*other*/, Vec2 /*normal*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}

  virtual Graphic* AsGraphic() { return nullptr; }

 private:
  friend class Object;
  friend class Scene;
  friend class Scheduler;

  void Start(MemberName name, Routine routine);
  void Call(MemberName name, float delay, float period, std::function<void()> call);

  // Brings the life cycle in line with the flags of the component and its object.
  void Refresh();

  std::vector<RunningRoutine*> scheduled_;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool listed_ = false;

  // Cleared by the default handlers, so that a component that ignores a step is not called again.
  bool updates_ = true;
  bool lateUpdates_ = true;
};
