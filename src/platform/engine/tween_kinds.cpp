/*
 * Builds the concrete tweens on top of Tweens::Add and AddJolt. Ordinary tweens pass a function
 * that runs after the delay, reads the start value and returns the function that writes each step.
 * Punches and shakes instead add an offset to the object's jolt, which is cleared before each
 * step, so their functions add and do not assign. Options such as Relative reach the first kind
 * through the flag given to that function.
 */
#include <cmath>
#include <numbers>

#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/engine/tween.h"

namespace {

Tweens& All() {
  return Engine::Current().tweens;
}

// A tween of any value that can be read, written and mixed.
template <class Value, class Read, class Write>
Tween& TweenThrough(Referable* target, Value to, float seconds, Read read, Write write) {
  // Runs once, when the delay is over, so `from` is the value at that moment. Starting at 2 with
  // `to` 5, a relative tween ends at 7 and is at 4.5 halfway.
  return All().Add(*target, seconds, [=](bool relative) -> Tween::Apply {
    const Value from = read();
    const Value end = relative ? from + to : to;
    // The mix is not clamped: from 0 to 10, an incremental loop at fraction 2.5 writes 25.
    return [=](float fraction) { write(glm::mix(from, end, fraction)); };
  });
}

// The field is held by reference, so it must live at least as long as the target, whose end stops
// the tween.
template <class Value>
Tween& TweenInPlace(Referable* target, Value& field, Value to, float seconds) {
  return TweenThrough(
      target, to, seconds, [&field] { return field; }, [&field](Value value) { field = value; });
}

Tween& TweenWorldAxis(Object* object, int axis, float to, float seconds) {
  return TweenThrough(
      object, to, seconds, [=] { return object->Position()[axis]; },
      [=](float value) {
        // The position is read afresh on each step and only one axis is replaced, so tweens of
        // different axes can run together on one object.
        Vec3 position = object->Position();
        position[axis] = value;
        object->SetPosition(position);
      });
}

// The nearest equivalent of `to` as seen from `from`.
Vec3 ShortestWay(Vec3 from, Vec3 to) {
  // The result is an offset to add to `from`, each axis within half a turn. From 350 to 10 the
  // difference is -340, which rounds to -1 turn, so the result is 20.
  const Vec3 difference = to - from;
  return difference - 360.0f * glm::round(difference / 360.0f);
}

template <class Read, class Write>
Tween& TweenAngles(Object* object, Vec3 to, float seconds, Read read, Write write) {
  return All().Add(*object, seconds, [=](bool relative) -> Tween::Apply {
    const Vec3 from = ToEuler(read());
    // A relative turn is taken as given, so 720 makes two full turns instead of none.
    const Vec3 by = relative ? to : ShortestWay(from, to);
    // The angles are blended, not the rotations, so the path follows the three angles separately.
    return [=](float fraction) { write(FromEuler(from + by * fraction)); };
  });
}

float SwingCount(float seconds, int vibrato) {
  // Half a second at 10 swings a second gives 5. Very short times still get 2, one out and one
  // back.
  return std::max(2.0f, std::floor(seconds * static_cast<float>(vibrato)));
}

Tween& Punch(Object* object, Vec3& offset, Vec3 by, float seconds, int vibrato, float elasticity) {
  const float swings = SwingCount(seconds, vibrato);
  return All().AddJolt(*object, seconds, [=, &offset](float fraction) {
    // Each swing is half a sine wave: even ones go along `by`, odd ones go back, scaled by
    // elasticity. With 5 swings, fraction 0.1 gives 0.9 of `by`, and fraction 0.3 gives -0.7 of it
    // at elasticity 1. The last factor brings the punch to rest at fraction 1.
    const float wave = std::sin(fraction * swings * std::numbers::pi_v<float>);
    offset += by * (wave < 0 ? wave * elasticity : wave) * (1 - fraction);
  });
}

}  // namespace

Tween& TweenPosition(Object* object, Vec3 to, float seconds) {
  // Writes all three axes, so it overrides a single-axis tween on the same object that was added
  // earlier.
  return TweenThrough(
      object, to, seconds, [=] { return object->Position(); },
      [=](Vec3 position) { object->SetPosition(position); });
}

Tween& TweenX(Object* object, float to, float seconds) {
  return TweenWorldAxis(object, 0, to, seconds);
}

Tween& TweenY(Object* object, float to, float seconds) {
  return TweenWorldAxis(object, 1, to, seconds);
}

Tween& TweenZ(Object* object, float to, float seconds) {
  return TweenWorldAxis(object, 2, to, seconds);
}

Tween& TweenLocalPosition(Object* object, Vec3 to, float seconds) {
  return TweenInPlace(object, object->localPosition, to, seconds);
}

Tween& TweenLocalX(Object* object, float to, float seconds) {
  return TweenInPlace(object, object->localPosition.x, to, seconds);
}

Tween& TweenLocalY(Object* object, float to, float seconds) {
  return TweenInPlace(object, object->localPosition.y, to, seconds);
}

Tween& TweenLocalZ(Object* object, float to, float seconds) {
  return TweenInPlace(object, object->localPosition.z, to, seconds);
}

Tween& TweenScale(Object* object, Vec3 to, float seconds) {
  return TweenInPlace(object, object->localScale, to, seconds);
}

Tween& TweenRotation(Object* object, Vec3 toDegrees, float seconds) {
  return TweenAngles(
      object, toDegrees, seconds, [=] { return object->Rotation(); },
      [=](Quat rotation) { object->SetRotation(rotation); });
}

Tween& TweenLocalRotation(Object* object, Vec3 toDegrees, float seconds) {
  return TweenAngles(
      object, toDegrees, seconds, [=] { return object->localRotation; },
      [=](Quat rotation) { object->localRotation = rotation; });
}

Tween& TweenTurn(Object* object, Vec3 byDegrees, float seconds) {
  return All().Add(*object, seconds, [=](bool) -> Tween::Apply {
    return [=, from = object->localRotation](float fraction) {
      // The turn stands on the right, so it is about the object's own axes. Angles are scaled
      // before conversion, which keeps turns beyond 360 degrees whole. Relative makes no
      // difference here.
      object->localRotation = from * FromEuler(byDegrees * fraction);
    };
  });
}

Tween& TweenWorldTurn(Object* object, Vec3 byDegrees, float seconds) {
  return All().Add(*object, seconds, [=](bool) -> Tween::Apply {
    return [=, from = object->Rotation()](float fraction) {
      // With the turn on the left, it is about the world's axes.
      object->SetRotation(FromEuler(byDegrees * fraction) * from);
    };
  });
}

Tween& TweenAlpha(Object* object, float to, float seconds) {
  return TweenInPlace(object, object->alpha, to, seconds);
}

Tween& TweenField(Referable* owner, float& field, float to, float seconds) {
  return TweenInPlace(owner, field, to, seconds);
}

Tween& TweenField(Referable* owner, Color& field, Color to, float seconds) {
  // The flag is ignored, so `to` is the end colour even after Relative. The start colour is copied
  // when the delay is over.
  return All().Add(*owner, seconds, [=, &field](bool) -> Tween::Apply {
    return [=, &field, from = field](float fraction) { field = Lerp(from, to, fraction); };
  });
}

Tween& TweenValue(Referable* owner, float from, float to, float seconds,
                  std::function<void(float)> set) {
  // The start is the given number and nothing is read back from the owner, which serves only to
  // tie the tween to its life.
  return TweenThrough(
      owner, to, seconds, [=] { return from; }, std::move(set));
}

Tween& PunchScale(Object* object, Vec3 by, float seconds, int vibrato, float elasticity) {
  return Punch(object, object->jolt.scale, by, seconds, vibrato, elasticity);
}

Tween& PunchPosition(Object* object, Vec3 by, float seconds, int vibrato, float elasticity) {
  return Punch(object, object->jolt.position, by, seconds, vibrato, elasticity);
}

Tween& PunchRotation(Object* object, Vec3 byDegrees, float seconds, int vibrato, float elasticity) {
  return Punch(object, object->jolt.angles, byDegrees, seconds, vibrato, elasticity);
}

namespace {

// From rest through a zigzag of points, each roughly opposite the last, and back to rest.
std::vector<Vec2> ShakePoints(float swings, float strength, float randomness, bool fadeOut) {
  std::vector<Vec2> points{Vec2(0)};
  float angle = 360 * Random::Cosmetic();
  for (int swing = 0; swing < static_cast<int>(swings) - 1; ++swing) {
    // With 5 swings the four points fade as 1, 0.8, 0.6 and 0.4 of the strength.
    const float fade = fadeOut ? 1 - static_cast<float>(swing) / swings : 1;
    points.push_back(DirectionOf(angle) * strength * fade);
    // A randomness of 0 turns by exactly 180 degrees, which keeps the points on one line.
    angle += 180 + randomness * (2 * Random::Cosmetic() - 1);
  }
  // Two rests, because at fraction 1 ShakeAt also reads the point after the last swing: with 5
  // swings that is index 6 of 7 points.
  points.insert(points.end(), 2, Vec2(0));
  return points;
}

Vec2 ShakeAt(const std::vector<Vec2>& points, float swings, float fraction) {
  // Clamped because loops or eases can pass a fraction outside 0 to 1, which would index past the
  // points.
  const float along = std::clamp(fraction, 0.0f, 1.0f) * swings;
  const auto index = static_cast<std::size_t>(along);
  // At fraction 0.5 of 5 swings this is 2.5, halfway between points 2 and 3.
  return glm::mix(points[index], points[index + 1], glm::fract(along));
}

}  // namespace

Tween& ShakePosition(Object* object, float seconds, float strength, int vibrato, float randomness,
                     bool fadeOut) {
  const float swings = SwingCount(seconds, vibrato);
  // The points are drawn once, at the call, so a looped shake repeats the same path.
  const std::vector<Vec2> points = ShakePoints(swings, strength, randomness, fadeOut);
  return All().AddJolt(*object, seconds, [=](float fraction) {
    object->jolt.position += Vec3(ShakeAt(points, swings, fraction), 0);
  });
}

Tween& ShakeRotationZ(Object* object, float seconds, float strengthDegrees, int vibrato,
                      float randomness, bool fadeOut) {
  const float swings = SwingCount(seconds, vibrato);
  const std::vector<Vec2> points = ShakePoints(swings, strengthDegrees, randomness, fadeOut);
  return All().AddJolt(*object, seconds, [=](float fraction) {
    object->jolt.angles.z += ShakeAt(points, swings, fraction).x;
  });
}

void KillTweens(Referable* target) {
  if (target != nullptr) {
    All().Kill(*target);
  }
}

bool IsTweening(const Referable* target) {
  return target != nullptr && Tweens::Has(*target);
}
