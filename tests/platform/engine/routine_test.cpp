// Routines and delayed calls: when they run, how they wait, and how they stop.

#include <gmock/gmock.h>

#include "driver/simulation.h"
#include "platform/platform.h"

namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// The routines and calls of this component write a word to its log at each stage they reach, and
// the tests compare that log after a counted number of steps. Routines and delayed calls are
// started, looked up and stopped by member pointer, so the method itself serves as the name. A
// step is 1/60 second, so the common wait of 0.1 seconds ends on the sixth. The raw pointers to
// the component and its owner hold only until the owner is destroyed.
class Sequencer : public Component {
 public:
  std::vector<std::string> log;
  std::vector<std::int64_t> frames;

  Routine Steps(float seconds) {
    log.emplace_back("first");
    co_await WaitForSeconds(seconds);
    // Noted right after the wait, so a test can count the exact frames it took.
    frames.push_back(Time::Frame());
    log.emplace_back("second");
    co_await WaitForSeconds(seconds);
    log.emplace_back("third");
  }

  Routine RealSteps(float seconds) {
    co_await WaitForRealSeconds(seconds);
    log.emplace_back("real");
  }

  Routine Outer() {
    log.emplace_back("outer");
    co_await Inner();
    log.emplace_back("outer again");
  }

  Routine Inner() {
    co_await NextFrame();
    log.emplace_back("inner");
  }

  // Stopping from inside does not cut the body short: it runs on to its next wait and is never
  // resumed from there.
  Routine StopsItself() {
    log.emplace_back("before");
    StopRoutine(&Sequencer::StopsItself);
    co_await NextFrame();
    log.emplace_back("never");
  }

  // Each keeps a text on the heap across its wait, which a frame ended twice frees twice.
  Routine Throws(std::string why) {
    // The text is taken by value, so the coroutine's frame holds its own copy across the wait,
    // when the caller's argument is long gone. The padding makes the string too long to be stored
    // without the heap, and the throw cuts it off again, so the error reads just as passed in.
    const std::string kept = why + std::string(64, '.');
    co_await NextFrame();
    throw std::runtime_error(kept.substr(0, why.size()));
  }

  Routine WaitsForOneThatThrows() {
    const std::string kept(64, 'w');
    co_await Throws("inner");
    // Not reached, since the error passes through the wait; the log compared later in the test
    // would show this line.
    log.push_back(kept);
  }

  Routine CatchesOneThatThrows() {
    try {
      co_await Throws("caught");
    } catch (const std::runtime_error& error) {
      log.emplace_back(error.what());
    }
    // This wait comes after the handler because C++ allows no co_await inside one. It shows that
    // the routine can go on waiting once it has caught an error.
    co_await NextFrame();
    log.emplace_back("after");
  }

  // Where calls also write, so that they can be heard after the component is gone.
  std::vector<std::string>* outside = nullptr;

  void Tick() {
    log.emplace_back("tick");
    if (outside != nullptr) {
      outside->emplace_back("tick");
    }
  }
  void Tock() { log.emplace_back("tock"); }
};

class RoutineTest : public testing::Test {
 protected:
  RoutineTest() {
    game.StartEngine();
    // The engine has to be started before its scene can be given an owner.
    owner = game.Game().scene.Root().AddChild("owner");
    sequencer = owner->Add<Sequencer>();
  }

  Simulation game;
  Object* owner = nullptr;
  Sequencer* sequencer = nullptr;
};

TEST_F(RoutineTest, AStartRunsToTheFirstWaitInsideTheCall) {
  sequencer->StartRoutine(&Sequencer::Steps, 0.1f);
  EXPECT_THAT(sequencer->log, ElementsAre("first"));
}

TEST_F(RoutineTest, AWaitEndsOnTheFirstFrameAtOrPastItsTime) {
  const std::int64_t start = Time::Frame();
  sequencer->StartRoutine(&Sequencer::Steps, 0.1f);
  // Five steps make 0.083 seconds, just short of the wait.
  game.Step(5);
  EXPECT_THAT(sequencer->log, ElementsAre("first"));
  game.Step(1);
  ASSERT_THAT(sequencer->log, ElementsAre("first", "second"));
  EXPECT_EQ(sequencer->frames[0] - start, 6);
}

TEST_F(RoutineTest, GameTimeStretchesWithTheScaleAndRealTimeDoesNot) {
  Time::SetScale(0.5f);
  sequencer->StartRoutine(&Sequencer::Steps, 0.1f);
  sequencer->StartRoutine(&Sequencer::RealSteps, 0.1f);
  // At half scale a step adds 1/120 second of game time, so the real wait of 0.1 ends after 6
  // steps and the game wait after 12.
  game.Step(6);
  EXPECT_THAT(sequencer->log, ElementsAre("first", "real"));
  game.Step(6);
  EXPECT_THAT(sequencer->log, ElementsAre("first", "real", "second"));

  Time::SetScale(0);
  game.Step(60);
  EXPECT_THAT(sequencer->log, ElementsAre("first", "real", "second")) << "a pause stops game time";
  Time::SetScale(1);
}

TEST_F(RoutineTest, AWaitedRoutinePlaysInPlace) {
  sequencer->StartRoutine(&Sequencer::Outer);
  game.Step(2);
  EXPECT_THAT(sequencer->log, ElementsAre("outer", "inner", "outer again"));
}

TEST_F(RoutineTest, StoppingANameStopsEveryRoutineOfThatNameEvenFromInside) {
  sequencer->StartRoutine(&Sequencer::Steps, 0.1f);
  // Each of the two logs its first word inside the start, before the stop, hence two in the log.
  // The real-time routine has another name and is left running.
  sequencer->StartRoutine(&Sequencer::Steps, 0.2f);
  sequencer->StartRoutine(&Sequencer::RealSteps, 0.1f);
  EXPECT_TRUE(sequencer->IsScheduled(&Sequencer::Steps));
  sequencer->StopRoutine(&Sequencer::Steps);
  EXPECT_FALSE(sequencer->IsScheduled(&Sequencer::Steps));
  game.Step(30);
  EXPECT_THAT(sequencer->log, ElementsAre("first", "first", "real"));

  sequencer->log.clear();
  sequencer->StartRoutine(&Sequencer::StopsItself);
  game.Step(3);
  EXPECT_THAT(sequencer->log, ElementsAre("before"));
}

// Under the sanitizers, a frame whose locals were freed when it threw and again when it was
// destroyed stops the test.
TEST_F(RoutineTest, AThrowingRoutineEndsOnceAndItsErrorReachesTheFrameLoop) {
  sequencer->StartRoutine(&Sequencer::Throws, std::string("alone"));
  // The error leaves through Step itself, to whoever drives the frames.
  EXPECT_THAT([&] { game.Step(1); }, ThrowsMessage<std::runtime_error>("alone"));
  EXPECT_FALSE(sequencer->IsScheduled(&Sequencer::Throws));

  sequencer->StartRoutine(&Sequencer::WaitsForOneThatThrows);
  EXPECT_THAT([&] { game.Step(1); }, ThrowsMessage<std::runtime_error>("inner"));
  EXPECT_FALSE(sequencer->IsScheduled(&Sequencer::WaitsForOneThatThrows));

  sequencer->StartRoutine(&Sequencer::CatchesOneThatThrows);
  game.Step(2);
  EXPECT_THAT(sequencer->log, ElementsAre("caught", "after"));

  // One waiting when its error comes is destroyed with its object.
  sequencer->StartRoutine(&Sequencer::Throws, std::string("left"));
  sequencer->StartRoutine(&Sequencer::Steps, 0.1f);
  EXPECT_THAT([&] { game.Step(1); }, ThrowsMessage<std::runtime_error>("left"));
  Destroy(owner);
  // Long enough to pass the time at which the other routine would have resumed.
  game.Step(10);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesForGoodButNotDelayedCalls) {
  sequencer->StartRoutine(&Sequencer::Steps, 0.1f);
  sequencer->CallAfter(0.1f, &Sequencer::Tick);
  owner->Hide();
  // Both fall due on the sixth step, while the owner is hidden. The log is read only after it is
  // shown again, so this fixes that the call is not lost, not the step on which it comes.
  game.Step(10);
  owner->Show();
  game.Step(30);
  EXPECT_THAT(sequencer->log, ElementsAre("first", "tick"));

  owner->Hide();
  sequencer->StartRoutine(&Sequencer::Steps, 0.1f);
  EXPECT_THAT(sequencer->log, ElementsAre("first", "tick")) << "an inactive object starts none";
}

TEST_F(RoutineTest, DelayedCallsStackRepeatAndAreCancelledByNameOrAllAtOnce) {
  sequencer->CallAfter(0.1f, &Sequencer::Tick);
  sequencer->CallAfter(0.1f, &Sequencer::Tick);
  sequencer->CallRepeating(0.05f, 0.1f, &Sequencer::Tock);
  // The tock comes at 0.05 seconds, step 3, and the ticks at step 6. The next tocks fall on steps
  // 9 and 15, so the 6 steps further down, up to step 13, hear just one more.
  game.Step(7);
  EXPECT_THAT(sequencer->log, ElementsAre("tock", "tick", "tick"));

  // No tick is pending here, and cancelling none must leave the repeating tock alone.
  sequencer->CancelCall(&Sequencer::Tick);
  sequencer->CallAfter(0.01f, &Sequencer::Tick);
  sequencer->CancelCall(&Sequencer::Tick);
  game.Step(6);
  EXPECT_THAT(sequencer->log, ElementsAre("tock", "tick", "tick", "tock"));

  sequencer->CallAfter(0.01f, &Sequencer::Tick);
  sequencer->CancelAllCalls();
  game.Step(30);
  EXPECT_THAT(sequencer->log, ElementsAre("tock", "tick", "tick", "tock"));
}

TEST_F(RoutineTest, DelayedCallsUseGameTime) {
  Time::SetScale(0);
  sequencer->CallAfter(0.1f, &Sequencer::Tick);
  game.Step(60);
  EXPECT_TRUE(sequencer->log.empty());
  Time::SetScale(1);
  // The full 0.1 seconds are still to run, as the 60 paused steps counted for nothing.
  game.Step(6);
  EXPECT_THAT(sequencer->log, ElementsAre("tick"));
}

TEST_F(RoutineTest, NothingRunsOnForAComponentThatIsGone) {
  std::vector<std::string> heard;
  // The component's own log goes with it, so the call writes to a list that the test owns.
  sequencer->outside = &heard;
  sequencer->StartRoutine(&Sequencer::Steps, 0.1f);
  sequencer->CallAfter(0.1f, &Sequencer::Tick);
  Destroy(owner);
  game.Step(30);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
