#pragma once

#include <vector>

#include "platform/engine/ease.h"
#include "platform/render/graphic.h"
#include "platform/render/sprite.h"

// A particle system, which starts afresh whenever its object is activated. It is for looks only and
// never touches the game's random numbers. Lengths are in the object's own units.
class Particles : public Graphic {
 public:
  // Particles a second while it plays.
  float rate = 0;

  void Play();

  // Stops emitting; those in the air live on.
  void Stop() { playing_ = false; }
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return playing_; }

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnLateUpdate() override;
  void Draw(Painter& painter) const override;

 private:
  struct Particle {
    Vec3 position;
    Vec2 velocity;
    float age;
    float life;
    float size;
    float angle;
    float spin;
    Sprite sprite;
  };

  Particle Born() const;
  void Advance(float seconds);

  std::vector<Sprite> sprites_;
  int burst_ = 0;  // Emitted at once, after `delay`.
  float delay_ = 0;
  // The game time that the last step moved the particles by.
  float lastAdvance_ = 0;
  float duration_ = -1;  // Of the steady emission; negative is for ever.
  Range life_{1, 1};
  Range width_{1, 1};
  Range speed_;
  Range direction_{0, 360};
  Range turn_{0, 360};  // The picture's angle at birth.
  Range spin_;
  Range radius_;  // Born this far out along its direction...
  Vec2 area_{0};  // ...from anywhere in this box.
  Vec2 gravity_{0};
  float drag_ = 0;
  Curve grow_{{{0, 1}}};  // Size and opacity over a life from 0 to 1.
  Curve fade_{{{0, 1}, {1, 0}}};
  Color endColor_ = kWhite;
  bool additive_ = false;
  bool aligned_ = false;  // The picture points along its flight.
  bool local_ = false;    // Particles move with the object instead of being left behind.
  bool unscaled_ = false;
  bool autoplay_ = true;

  std::vector<Particle> particles_;
  float time_ = 0;
  float owed_ = 0;
  bool playing_ = false;
  bool burstDue_ = false;
};
