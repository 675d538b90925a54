#include "enemies/bullet.h"

#include <cmath>

namespace {

// Well beyond the play area (13.4 by 24.67 around the middle), where no shot turns back from.
constexpr float kStrayX = 16;
constexpr float kStrayY = 24;
constexpr float kStrayCheckSeconds = 2;

}  // namespace

void Bullet::Bind(Binder& bind) {
  BIND(speed, Atk, Num_hitEff);
}

// A fresh copy waits inactive until a shooter activates it, even if its template is active.
void Bullet::OnLoaded() {
  EOriginSpeed = speed;
  object->SetActive(false);
}

void Bullet::OnEnable() {
  SteerAlongUp(*object, speed);
  CallRepeating(kStrayCheckSeconds, kStrayCheckSeconds, &Bullet::PutAwayIfStray);
}

void Bullet::OnDisable() {
  CancelCall(&Bullet::PutAwayIfStray);
}

void Bullet::PutAwayIfStray() {
  const Vec3 at = object->Position();
  if (std::abs(at.x) > kStrayX || std::abs(at.y) > kStrayY) {
    object->Hide();
  }
}

void SteerAlongUp(Object& object, float speed) {
  Body* body = object.Get<Body>();
  if (body == nullptr) {
    return;
  }
  const Vec3 up = object.Up();
  const Vec2 heading{up.x, up.y};
  body->velocity = glm::length(heading) < 0.00001f ? Vec2{0} : glm::normalize(heading) * speed;
}

REGISTER_COMPONENT(Bullet);
