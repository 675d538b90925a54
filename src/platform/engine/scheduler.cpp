/*
 * Runs coroutines and delayed calls as entries owned by a component. Start plays a routine up to
 * its first wait; that wait records in the entry when and where to go on, and Step resumes it from
 * there once due. Ending or stopping an entry only clears its owner, and DiscardEnded frees it
 * later, so DiscardEnded must run outside Step.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>

#include "platform/engine/component.h"
#include "platform/engine/game_time.h"

namespace {

// Waits are written as floats, so 0.1f must still mean six frames and not seven.
constexpr double kTolerance = 1e-4;

bool IsDue(const RunningRoutine& entry) {
  const double now = entry.realTime ? Time::RealNow() : Time::Now();
  return entry.waitFrame < Time::Frame() && now + kTolerance >= entry.dueTime;
}

}  // namespace

Routine::~Routine() {
  if (handle_) {
    handle_.destroy();
  }
}

Routine::Handle Routine::await_suspend(Handle caller) const noexcept {
  // The awaited routine shares the caller's entry, so a wait at whatever depth sets the time of
  // the whole chain.
  handle_.promise().running = caller.promise().running;
  handle_.promise().caller = caller;
  // Returning the handle starts the awaited routine at once, without going through the scheduler.
  return handle_;
}

void Routine::await_resume() const {
  if (std::exception_ptr error = std::exchange(handle_.promise().error, nullptr)) {
    std::rethrow_exception(error);
  }
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
  const std::coroutine_handle<> caller = finished.promise().caller;
  // The outermost routine has no caller, so control returns to Scheduler::Resume.
  return caller ? caller : std::noop_coroutine();
}

void Wait::await_suspend(Routine::Handle waiting) const {
  RunningRoutine& entry = *waiting.promise().running;
  // The next resume enters the deepest routine directly; its callers continue as it finishes.
  entry.innermost = waiting;
  entry.realTime = realTime;
  entry.dueTime = (realTime ? Time::RealNow() : Time::Now()) + seconds;
  entry.waitFrame = Time::Frame();
}

Routine WaitForSecondsAndFrame(float seconds) {
  co_await WaitForSeconds(seconds);
  co_await NextFrame();
}

RunningRoutine& Scheduler::Add(Component& owner, MemberName name) {
  // Entries are held by pointer, so references to them survive growth of the vector while a
  // routine starts others.
  RunningRoutine& entry = *entries_.emplace_back(std::make_unique<RunningRoutine>());
  entry.owner = &owner;
  entry.name = name;
  entry.waitFrame = Time::Frame();
  owner.scheduled_.push_back(&entry);
  return entry;
}

void Scheduler::Start(Component& owner, MemberName name, Routine routine) {
  RunningRoutine& entry = Add(owner, name);
  // Must be set before the first resume, because Wait::await_suspend dereferences it.
  routine.handle_.promise().running = &entry;
  entry.innermost = routine.handle_;
  entry.routine.emplace(std::move(routine));
  Resume(entry);
}

void Scheduler::Call(Component& owner, MemberName name, float delay, float period,
                     std::function<void()> call) {
  RunningRoutine& entry = Add(owner, name);
  entry.dueTime = Time::Now() + delay;
  entry.period = period;
  entry.call = std::move(call);
}

void Scheduler::Stop(Component& owner, Kind kind, std::optional<MemberName> name) {
  std::erase_if(owner.scheduled_, [&](RunningRoutine* entry) {
    const bool matches =
        entry->routine.has_value() == (kind == Kind::Routines) && (!name || entry->name == *name);
    if (matches) {
      // The routine being stopped may be the one running now, so its frame is kept.
      entry->owner = nullptr;
    }
    return matches;
  });
}

bool Scheduler::IsWaiting(const Component& owner, MemberName name) {
  return std::ranges::any_of(owner.scheduled_,
                             [&](const RunningRoutine* entry) { return entry->name == name; });
}

void Scheduler::Step() {
  // By index, because what runs here starts more.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t index = 0, count = entries_.size(); index < count; ++index) {
    RunningRoutine& entry = *entries_[index];
    if (entry.owner == nullptr || !IsDue(entry)) {
      continue;
    }
    if (entry.routine) {
      Resume(entry);
      continue;
    }
    if (entry.period > 0) {
      // Counts from the due time, not from now, so lateness does not add up: due at 1.0 with a
      // period of 0.5 and called at 1.02, it is next due at 1.5.
      entry.dueTime += entry.period;
    } else {
      // Ended before the call, so the call may schedule the same name anew and IsWaiting no longer
      // counts this one.
      End(entry);
    }
    entry.call();
  }
}

void Scheduler::DiscardEnded() {
  std::erase_if(entries_, [](const auto& entry) { return entry->owner == nullptr; });
}

void Scheduler::Resume(RunningRoutine& entry) {
  entry.innermost.resume();
  if (!entry.routine || entry.routine->handle_.done()) {
    End(entry);
  }
  if (entry.routine) {
    // Rethrows a stored error only after the entry has ended, so a failed routine is not resumed
    // again.
    entry.routine->await_resume();
  }
}

void Scheduler::End(RunningRoutine& entry) {
  if (entry.owner != nullptr) {
    std::erase(entry.owner->scheduled_, &entry);
    entry.owner = nullptr;
  }
}
