#include "enemies/bullet.h"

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
