#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/ease.h"
#include "platform/engine/object.h"

// A change of one value over time. It takes its start value after its delay, outlives its target's
// deactivation and dies with its target. Set its options straight after making it:
//
//   TweenLocalY(popup, 0, 0.5f).With(Ease::OutElastic).Unscaled();
class Tween {
 public:
  static constexpr int kForever = -1;
  enum class Loop { Restart, Yoyo, Incremental };

  // Applies an eased fraction of the change. Begin makes one when the delay is over.
  using Apply = std::function<void(float fraction)>;
  using Begin = std::function<Apply(bool relative)>;

  Tween& With(Ease ease);
  Tween& With(Curve curve);
  Tween& Delay(float seconds);
  Tween& Loops(int count, Loop loop = Loop::Restart);

  // The end value is an offset from the start value.
  Tween& Relative();

  // Runs on real time, whatever the time scale.
  Tween& Unscaled();
  Tween& OnComplete(std::function<void()> callback);

 private:
  friend class Tweens;

  void Advance();
  float FractionAt(float turns) const;

  Ref<Referable> target_;
  Ref<Object> jolted_;
  Begin begin_;
  Apply apply_;
  std::function<void()> onComplete_;
  std::optional<Curve> curve_;
  double elapsed_ = 0;
  float seconds_ = 0;
  float delay_ = 0;
  int loops_ = 1;
  Loop loop_ = Loop::Restart;
  Ease ease_ = Ease::OutQuad;
  bool relative_ = false;
  bool unscaled_ = false;
  bool ended_ = false;
};

// All running tweens.
class Tweens {
 public:
  Tween& Add(Referable& target, float seconds, Tween::Begin begin);

  // A tween that adds to the object's jolt, which is cleared before each step.
  Tween& AddJolt(Object& target, float seconds, Tween::Apply apply);

  void Kill(Referable& target);
  static bool Has(const Referable& target) { return target.tweenCount_ > 0; }
  void Step();

 private:
  static void End(Tween& tween);

  std::vector<std::unique_ptr<Tween>> tweens_;
};

Tween& TweenPosition(Object* object, Vec3 to, float seconds);
Tween& TweenX(Object* object, float to, float seconds);
Tween& TweenY(Object* object, float to, float seconds);
Tween& TweenZ(Object* object, float to, float seconds);
Tween& TweenLocalPosition(Object* object, Vec3 to, float seconds);
Tween& TweenLocalX(Object* object, float to, float seconds);
Tween& TweenLocalY(Object* object, float to, float seconds);
Tween& TweenLocalZ(Object* object, float to, float seconds);
Tween& TweenScale(Object* object, Vec3 to, float seconds);

// Turns to the given angles by the shortest way.
Tween& TweenRotation(Object* object, Vec3 toDegrees, float seconds);
Tween& TweenLocalRotation(Object* object, Vec3 toDegrees, float seconds);

// Adds the angles, however large, about the object's own axes or the world's.
Tween& TweenTurn(Object* object, Vec3 byDegrees, float seconds);
Tween& TweenWorldTurn(Object* object, Vec3 byDegrees, float seconds);

// Fades the object with everything under it.
Tween& TweenAlpha(Object* object, float to, float seconds);

// Tweens a field of `owner`, such as a colour, a volume or a fill.
Tween& TweenField(Referable* owner, float& field, float to, float seconds);
Tween& TweenField(Referable* owner, Color& field, Color to, float seconds);
Tween& TweenValue(Referable* owner, float from, float to, float seconds,
                  std::function<void(float)> set);

// Punches and shakes are offsets in the drawing only, so they leave no drift. `vibrato` is swings a
// second; `elasticity` is how far a punch swings back past its rest.
Tween& PunchScale(Object* object, Vec3 by, float seconds, int vibrato = 10, float elasticity = 1);
Tween& PunchPosition(Object* object, Vec3 by, float seconds, int vibrato = 10,
                     float elasticity = 1);
Tween& PunchRotation(Object* object, Vec3 byDegrees, float seconds, int vibrato = 10,
                     float elasticity = 1);
Tween& ShakePosition(Object* object, float seconds, float strength, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);
// A shake in the plane whose x alone turns the object about z, as a pointer wobbles.
Tween& ShakeRotationZ(Object* object, float seconds, float strengthDegrees, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);

// Ends the tweens of that object or component, firing no callback and sparing its children.
void KillTweens(Referable* target);
bool IsTweening(const Referable* target);
