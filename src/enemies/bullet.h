#pragma once

#include "platform/platform.h"

// A projectile of either side. It flies along its up axis; a shooter places, turns and activates
// a pooled copy, and deactivating it is the only way back to its pool.
class Bullet : public Component {
 public:
  // The template's own speed. Guns scale it into `speed` before each shot, so scaling never
  // accumulates over reuses.
  float EOriginSpeed = 0;
  float speed = 10;

  // Base damage dealt to the fighter, before the stage's scaling.
  float Atk = 1;

  // The explosion shown on the fighter when this hurts it and it survives; 0 shows none.
  int Num_hitEff = 0;

  void Bind(Binder& bind) override;
  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A shot fired from a muzzle already past the play area's edge never crosses it, so the area
  // never puts it away: once it is well clear of the field it goes back to its pool here.
  void PutAwayIfStray();
};

// Sets the body's velocity to the object's up axis times `speed`; a degenerate up axis stops it.
void SteerAlongUp(Object& object, float speed);
