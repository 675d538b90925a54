/*
 * Moves, turns, scales and fades objects by sampling curves over time. Both components keep a
 * clock of their own, advance it by Time::Delta or, if unscaled, by the fixed step, and hand it to
 * AnimationTrack::Apply, which overwrites the property. Animate runs one track, while Animator
 * runs all the tracks of the clip that Play chose last and idles while playing_ is null.
 */
#include "platform/engine/animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/content/binder.h"
#include "platform/engine/game_time.h"

REGISTER_COMPONENT(Animate);
REGISTER_COMPONENT(Animator);

void AnimationTrack::Bind(Binder& bind) {
  bind.Choice("property", property,
              {"x", "y", "z", "angle", "bank", "scale", "scaleX", "scaleY", "alpha"});
  bind.Required("keys", keys);
}

void AnimationTrack::Apply(float time) const {
  const float value = keys.At(time);
  switch (property) {
    case Property::X:
    case Property::Y:
    case Property::Z:
      // X, Y and Z head the enumeration, so their numbers 0 to 2 index the vector.
      target->localPosition[static_cast<int>(property)] = value;
      break;
    case Property::Angle:
      target->localRotation = FromAngle(value);
      break;
    case Property::Bank:
      target->localRotation = FromEuler({0, value, 0});
      break;
    case Property::Scale:
      target->localScale = Vec3(value, value, 1);
      break;
    case Property::ScaleX:
      target->localScale.x = value;
      break;
    case Property::ScaleY:
      target->localScale.y = value;
      break;
    case Property::Alpha:
      target->alpha = value;
      break;
  }
}

void Animate::Bind(Binder& bind) {
  track_.target = object;
  track_.Bind(bind);
  bind.Field("loop", loop_);
  bind.Field("phase", phase_);
  bind.Field("unscaled", unscaled_);
}

void Animate::OnEnable() {
  time_ = phase_;
  track_.Apply(time_);
}

void Animate::OnUpdate() {
  const float duration = track_.keys.Duration();
  // Tested before the clock moves, so the step that passes the end is still applied.
  if (!loop_ && time_ > duration) {
    return;
  }
  time_ += unscaled_ ? Time::kStep : Time::Delta();
  if (loop_) {
    time_ = std::fmod(time_, duration);
  }
  track_.Apply(time_);
}

void Animator::Bind(Binder& bind) {
  bind.Field("play", opening_);
  bind.Field("unscaled", unscaled_);
  bind.Each("clip", [this](Binder& clipBinder) {
    Clip& clip = clips_.emplace_back();
    clipBinder.Required("name", clip.name);
    clipBinder.Field("loop", clip.loop);
    clipBinder.Each("track", [&](Binder& trackBinder) {
      AnimationTrack& track = clip.tracks.emplace_back();
      track.target = object;
      if (trackBinder.Has("target")) {
        trackBinder.Field("target", track.target);
      }
      track.Bind(trackBinder);
      // The longest track sets the clip's length: tracks of 1 and 2 seconds make it 2, and Play
      // from 0.5 then starts at 1 second.
      clip.seconds = std::max(clip.seconds, track.keys.Duration());
    });
  });
  if (!opening_.empty() && std::ranges::count(clips_, opening_, &Clip::name) == 0) {
    bind.Fail("no clip is named " + opening_);
  }
}

void Animator::Play(std::string_view clipName, float fromFraction) {
  const auto clip = std::ranges::find(clips_, clipName, &Clip::name);
  if (clip == clips_.end()) {
    throw std::logic_error(object->name + " has no clip " + std::string(clipName));
  }
  // This points into clips_, which must not grow once a clip plays; only Bind adds to it.
  playing_ = &*clip;
  time_ = clip->seconds * fromFraction;
  // Posed at once, so that the targets do not keep their old values until the next update.
  Pose();
}

void Animator::OnEnable() {
  if (!opening_.empty()) {
    Play(opening_);
  }
}

void Animator::OnUpdate() {
  if (playing_ == nullptr) {
    return;
  }
  time_ += unscaled_ ? Time::kStep : Time::Delta();
  if (playing_->loop) {
    time_ = std::fmod(time_, playing_->seconds);
  }
  Pose();
  // Let go only after posing, because Pose reads playing_. A looping clip was wrapped above and
  // does not get past its length.
  if (time_ > playing_->seconds) {
    playing_ = nullptr;
  }
}

void Animator::Pose() const {
  for (const AnimationTrack& track : playing_->tracks) {
    track.Apply(time_);
  }
}
