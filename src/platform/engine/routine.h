#pragma once

#include <coroutine>
#include <exception>
#include <utility>

struct RunningRoutine;

// The result type of a timed sequence written as a coroutine. Start one with
// Component::StartRoutine, or co_await it from another routine to play it in place.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    void await_resume() const noexcept {}
  };

  // A routine that throws ends as one that returns, its locals gone, and its error waits here
  // until whoever resumed it rethrows it: the routine that awaits it, or the scheduler.
  struct promise_type {
    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  bool await_ready() const noexcept { return false; }
  Handle await_suspend(Handle caller) const noexcept;
  void await_resume() const;

 private:
  friend class Scheduler;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// What a routine waits for. A wait ends on the first later frame at or past its time.
struct [[nodiscard]] Wait {
  float seconds = 0;
  bool realTime = false;

  bool await_ready() const noexcept { return realTime && seconds <= 0; }
  void await_suspend(Routine::Handle waiting) const;
  void await_resume() const noexcept {}
};

// Game time: stretches with the time scale and stands still in a pause.
inline Wait WaitForSeconds(float seconds) {
  return {seconds, false};
}

// Real time: ignores the time scale. Zero or less does not wait at all.
inline Wait WaitForRealSeconds(float seconds) {
  return {seconds, true};
}

inline Wait NextFrame() {
  return {};
}

// One tick of a polling loop: the given game time and then one frame more.
Routine WaitForSecondsAndFrame(float seconds);
