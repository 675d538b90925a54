// Tweens: when they take their start, how they end, and what they leave behind.

#include <gmock/gmock.h>

#include "driver/simulation.h"
#include "platform/platform.h"

namespace {

using testing::FloatNear;

// Each test starts tweens on an object under the root, steps a counted number of frames of 1/60
// second, and reads the position back. The call that makes a tween returns it, so delay, easing,
// loops and callbacks are chained on before the first step plays it.
class TweenTest : public testing::Test {
 protected:
  TweenTest() {
    game.StartEngine();
    object = game.Game().scene.Root().AddChild("popup");
  }

  Simulation game;
  Object* object = nullptr;
};

TEST_F(TweenTest, ATweenTakesItsStartValueAfterItsDelay) {
  TweenLocalY(object, 10, 0.5f).Delay(0.5f).With(Ease::Linear);
  game.Step(15);
  object->localPosition.y = 4;  // moved by something else during the delay
  game.Step(15);
  game.Step(15);
  // The delay ends at step 30, and 15 steps more are half of the tween: from 4 to 10 that is 7. A
  // start value taken at the call, 0, would give 5.
  EXPECT_THAT(object->localPosition.y, FloatNear(7, 0.15f));
  game.Step(20);
  EXPECT_FLOAT_EQ(object->localPosition.y, 10);
}

TEST_F(TweenTest, TheDefaultEasingIsOutQuadratic) {
  TweenLocalX(object, 1, 1);
  game.Step(30);
  // Half way, 1 - (1 - 0.5)² is 0.75, where a linear tween would be at 0.5.
  EXPECT_THAT(object->localPosition.x, FloatNear(0.75f, 0.03f));
}

TEST_F(TweenTest, SingleAxisTweensRunSideBySide) {
  TweenLocalX(object, 2, 0.5f);
  TweenLocalY(object, 3, 0.5f);
  // Shares its axis with the tween before, and the same goal, so their order does not matter.
  TweenY(object, 3, 0.5f);
  game.Step(40);
  EXPECT_FLOAT_EQ(object->localPosition.x, 2);
  EXPECT_FLOAT_EQ(object->localPosition.y, 3);
}

TEST_F(TweenTest, TweensOutliveDeactivationAndDieWithTheirTarget) {
  bool completed = false;
  TweenLocalX(object, 1, 0.2f).OnComplete([&] { completed = true; });
  object->Hide();
  game.Step(20);
  EXPECT_TRUE(completed);

  Object* doomed = game.Game().scene.Root().AddChild("doomed");
  bool doomedCompleted = false;
  TweenLocalX(doomed, 1, 0.2f).OnComplete([&] { doomedCompleted = true; });
  Destroy(doomed);
  game.Step(20);
  EXPECT_FALSE(doomedCompleted);
}

TEST_F(TweenTest, KillingFiresNoCallbackAndSparesChildren) {
  Object* child = object->AddChild("badge");
  bool completed = false;
  TweenLocalX(object, 1, 0.2f).OnComplete([&] { completed = true; });
  TweenLocalX(child, 1, 0.2f);
  // A quarter of the 12 steps, so both tweens are under way when one is killed.
  game.Step(3);
  KillTweens(object);
  EXPECT_FALSE(IsTweening(object));
  EXPECT_TRUE(IsTweening(child));
  game.Step(20);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(child->localPosition.x, 1);
}

TEST_F(TweenTest, UnscaledTweensRunThroughAPause) {
  Time::SetScale(0);
  TweenLocalX(object, 1, 0.2f).Unscaled();
  TweenLocalY(object, 1, 0.2f);
  game.Step(20);
  EXPECT_FLOAT_EQ(object->localPosition.x, 1);
  EXPECT_FLOAT_EQ(object->localPosition.y, 0);
  Time::SetScale(1);
}

TEST_F(TweenTest, LoopsRepeatAndYoyoComesBack) {
  TweenLocalX(object, 1, 0.25f).With(Ease::Linear).Loops(2, Tween::Loop::Yoyo);
  // One loop is 15 steps, so this is the turning point; the way back ends at step 30.
  game.Step(15);
  EXPECT_THAT(object->localPosition.x, FloatNear(1, 0.1f));
  game.Step(20);
  EXPECT_FLOAT_EQ(object->localPosition.x, 0);
}

TEST_F(TweenTest, OverlappingShakesAndPunchesLeaveNoDrift) {
  object->localPosition = {1, 2, 0};
  ShakePosition(object, 0.3f, 0.5f);
  ShakePosition(object, 0.5f, 0.8f);
  PunchScale(object, {0.2f, 0.2f, 0}, 0.4f);
  // All three are still playing here, and have run out after the 40 steps that follow.
  game.Step(10);
  EXPECT_EQ(object->localPosition, Vec3(1, 2, 0)) << "a jolt is drawn, never stored";
  game.Step(40);
  EXPECT_EQ(object->jolt.position, Vec3(0));
  EXPECT_EQ(object->jolt.scale, Vec3(0));
}

TEST_F(TweenTest, RelativeTweensAddToWhereTheyStart) {
  object->localPosition.x = 3;
  TweenLocalX(object, -1, 0.2f).Relative();
  game.Step(20);
  // Taken as a goal instead of an offset, -1 would be the end value.
  EXPECT_FLOAT_EQ(object->localPosition.x, 2);
}

}  // namespace
