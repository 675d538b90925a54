/*
 * Keeps a component's callbacks in step with its flags and passes its routines and delayed calls
 * to the scheduler, from which the destructor withdraws them.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"

Component::~Component() {
  StopAllRoutines();
  CancelAllCalls();
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::StopAllRoutines() {
  Scheduler::Stop(*this, Scheduler::Kind::Routines, {});
}

void Component::CancelAllCalls() {
  Scheduler::Stop(*this, Scheduler::Kind::Calls, {});
}

void Component::Start(MemberName name, Routine routine) {
  if (object->IsActive()) {
    Engine::Current().scheduler.Start(*this, name, std::move(routine));
  }
}

void Component::Call(MemberName name, float delay, float period, std::function<void()> call) {
  Engine::Current().scheduler.Call(*this, name, delay, period, std::move(call));
}

void Component::Refresh() {
  // OnCreate needs only an active object, so a disabled component gets it too.
  if (object->IsActive() && !created_) {
    created_ = true;
    OnCreate();
  }
  const bool live = enabled_ && object->IsActive();
  if (live == live_) {
    return;
  }
  // Set before the callbacks, so that a SetEnabled inside one of them compares with the new state.
  live_ = live;
  if (live) {
    Engine::Current().scene.Enlist(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}
