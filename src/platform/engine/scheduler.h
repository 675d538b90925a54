#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/routine.h"

class Component;

// Routines and delayed calls are named by their member function, so a mistyped name does not
// compile.
struct MemberName {
  std::array<std::uintptr_t, 2> bits{};

  template <class Member>
  static MemberName Of(Member member) {
    static_assert(sizeof member <= sizeof bits);
    MemberName name;
    std::memcpy(name.bits.data(), &member, sizeof member);
    return name;
  }

  bool operator==(const MemberName&) const = default;
};

// A routine or a delayed call that is waiting for its time.
struct RunningRoutine {
  Component* owner = nullptr;  // Empty once it has ended or been stopped.
  MemberName name;
  double dueTime = 0;
  bool realTime = false;
  std::int64_t waitFrame = 0;

  std::optional<Routine> routine;
  std::coroutine_handle<> innermost;

  std::function<void()> call;
  float period = 0;
};

// Resumes routines and makes delayed calls, in the order in which they were started.
class Scheduler {
 public:
  enum class Kind { Routines, Calls };

  void Start(Component& owner, MemberName name, Routine routine);
  void Call(Component& owner, MemberName name, float delay, float period,
            std::function<void()> call);

  // Without a name, stops all of that kind on the component.
  static void Stop(Component& owner, Kind kind, std::optional<MemberName> name);
  static bool IsWaiting(const Component& owner, MemberName name);

  void Step();
  void DiscardEnded();

 private:
  RunningRoutine& Add(Component& owner, MemberName name);
  static void Resume(RunningRoutine& entry);
  static void End(RunningRoutine& entry);

  std::vector<std::unique_ptr<RunningRoutine>> entries_;
};
