#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ease.h"
#include "platform/engine/object.h"

// One property of an object, driven by keys in seconds.
struct AnimationTrack {
  enum class Property { X, Y, Z, Angle, Bank, Scale, ScaleX, ScaleY, Alpha };

  Ref<Object> target;
  Property property = Property::X;
  Curve keys;

  void Bind(Binder& bind);
  void Apply(float time) const;
};

// Plays one track on its own object from the start whenever that is activated:
//
//   <Animate property="alpha" keys="0:1 0.5:0.3 1:1" loop="true"/>
class Animate : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  AnimationTrack track_;
  float time_ = 0;
  float phase_ = 0;
  bool loop_ = false;
  bool unscaled_ = false;
};

// Named clips of several tracks each. It plays the clip named by `play` when enabled, and lets go
// of its targets when a clip that does not loop is over.
class Animator : public Component {
 public:
  // Starts a clip from that fraction of its length.
  void Play(std::string_view clipName, float fromFraction = 0);

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  struct Clip {
    std::string name;
    std::vector<AnimationTrack> tracks;
    float seconds = 0;
    bool loop = false;
  };

  void Pose() const;

  std::vector<Clip> clips_;
  const Clip* playing_ = nullptr;
  std::string opening_;
  float time_ = 0;
  bool unscaled_ = false;
};
