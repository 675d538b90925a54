/*
 * Keeps, moves and draws a cloud of short-lived sprites. Each late update first ages and moves the
 * particles in the air and then emits, so those born in an update do not move until the next.
 * Local particles stay in the object's own space and are placed through it when drawn; the others
 * are turned into world space once, at birth, and projected. Draw changes no particle.
 */
#include "platform/render/particles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/content/binder.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/engine/random.h"
#include "platform/render/painter.h"

REGISTER_ELEMENT(Particles, "particles");

namespace {

float AnyOf(Range range) {
  return range.At(Random::Cosmetic());
}

}  // namespace

void Particles::Bind(Binder& bind) {
  bind.Required("sprites", sprites_);
  bind.Field("diameter", width_);
  BIND(color, rate, burst_, delay_, duration_, life_, speed_, direction_, turn_, spin_, radius_,
       area_, gravity_, drag_, grow_, fade_, additive_, aligned_, local_, unscaled_, autoplay_);
  // Must stand between the two binds: `color` needs its value before it is copied, and an end
  // colour bound earlier would be overwritten.
  endColor_ = color;
  BIND(endColor_);
}

void Particles::OnEnable() {
  Clear();
  playing_ = false;
  if (autoplay_) {
    Play();
  }
}

void Particles::Play() {
  // The clock starts below zero, so a delay of 0.5 counts from -0.5 and emission waits until it
  // reaches 0. The duration therefore counts from the end of the delay.
  time_ = -delay_;
  owed_ = 0;
  playing_ = burstDue_ = true;
}

void Particles::Emit(int count) {
  for (int emitted = 0; emitted < count && Engine::Current().showsEffects; ++emitted) {
    particles_.push_back(Born());
  }
}

Particles::Particle Particles::Born() const {
  const Vec2 direction = DirectionOf(AnyOf(direction_));
  const Vec2 inArea = area_ * (Vec2{Random::Cosmetic(), Random::Cosmetic()} - 0.5f);
  // The remainder taken below keeps the index in range even if the product comes to the full
  // count.
  const auto choice =
      static_cast<std::size_t>(Random::Cosmetic() * static_cast<float>(sprites_.size()));
  Particle particle{.position = Vec3(inArea + direction * AnyOf(radius_), 0),
                    .velocity = direction * AnyOf(speed_),
                    .life = AnyOf(life_),
                    .size = AnyOf(width_),
                    .angle = AnyOf(turn_),
                    .spin = AnyOf(spin_),
                    .sprite = sprites_[choice % sprites_.size()]};
  if (!local_) {
    const float scale = std::abs(object->WorldScale().x);
    particle.position = object->ToWorld(particle.position);
    particle.velocity = Vec2(object->Rotation() * Vec3(particle.velocity, 0)) * scale;
    particle.size *= scale;
  }
  return particle;
}

void Particles::OnLateUpdate() {
  const float seconds = unscaled_ ? Time::kStep : Time::Delta();
  Advance(seconds);
  time_ += seconds;
  if (!playing_ || time_ < 0) {
    return;
  }
  if (std::exchange(burstDue_, false)) {
    Emit(burst_);
  }
  // Fractions of a particle carry over: at 20 a second and steps of 0.02, 0.4 is added each time,
  // so the third step reaches 1.2, emits one and keeps 0.2.
  owed_ += rate * seconds;
  Emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
  playing_ = rate > 0 && (duration_ < 0 || time_ < duration_);
}

void Particles::Advance(float seconds) {
  lastAdvance_ = seconds;
  if (particles_.empty()) {
    return;
  }
  const Vec2 pull = gravity_ * seconds * (local_ ? 1 : std::abs(object->WorldScale().x));
  // An exponential, so that drag takes the same share of speed over a second however it is cut
  // into steps.
  const float keep = std::exp(-drag_ * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * keep + pull;
    particle.position += Vec3(particle.velocity * seconds, 0);
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Draw(Painter& painter) const {
  const float ownScale = glm::distance(painter.Place(Vec2(0)), painter.Place(Vec2(1, 0)));
  // On the play field, drawn between two steps, each particle is that far back on its way.
  const float back = painter.IsOnCanvas() ? 0 : (1 - painter.Blend()) * lastAdvance_;
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.life;
    const Vec3 position = particle.position - Vec3(particle.velocity * back, 0);
    const Vec2 centre = local_ ? painter.Place(Vec2(position)) : painter.Project(position);
    const float scale = local_ ? ownScale : painter.ProjectedScale(position.z);
    // A particle's size is its width, and the height follows the picture: 64 by 32 at size 2 and
    // scale 10 gives 20 by 10. `grow_` is left out here, so that growing alone does not change the
    // size asked of PictureOf.
    const Vec2 fullSize = particle.sprite.Size() / particle.sprite.Size().x * particle.size * scale;
    const Vec2 half = fullSize * grow_.At(progress) * 0.5f;
    const Vec2 flight =
        local_ ? painter.Place(particle.velocity) - painter.Place(Vec2(0)) : particle.velocity;
    const Vec2 up = DirectionOf(aligned_ ? AngleOf(flight) : particle.angle);
    const Vec2 across = Vec2(up.y, -up.x) * half.x;
    const Vec2 along = up * half.y;
    const Corners corners = {centre - across - along, centre + across - along,
                             centre + across + along, centre - across + along};
    if (painter.IsVisible(corners)) {
      Color shade = Lerp(color, endColor_, progress);
      shade.a *= fade_.At(progress);
      painter.Add(painter.PictureOf(particle.sprite, fullSize), corners, {shade, additive_});
    }
  }
}
