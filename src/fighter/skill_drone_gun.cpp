/*
 * Fires pooled bullets on a repeating call between DronFireStart and DronFireStop. The number of
 * muzzles decides which shot method repeats.
 */
#include "fighter/skill_drone_gun.h"

#include "core/game_mnger.h"
#include "core/play_field.h"

REGISTER_COMPONENT(PlayerDronFire);

void PlayerDronFire::Bind(Binder& bind) {
  BIND(OBJ_bullet, NUM_beginningTime, NUM_fireTime, POS_firePosition);
  BIND_OPTIONAL(AS);
}

void PlayerDronFire::DronFireStart() {
  // Any count but one takes Fire2, which needs two muzzles: at() throws if one is lacking.
  if (POS_firePosition.size() == 1) {
    CallRepeating(NUM_beginningTime, NUM_fireTime, &PlayerDronFire::Fire);
  } else {
    CallRepeating(NUM_beginningTime, NUM_fireTime, &PlayerDronFire::Fire2);
  }
}

// Cancels both calls, so it needn't know which one was started.
void PlayerDronFire::DronFireStop() {
  CancelCall(&PlayerDronFire::Fire);
  CancelCall(&PlayerDronFire::Fire2);
}

void PlayerDronFire::Fire() {
  Object* muzzle = POS_firePosition.at(0);
  GM->playField->PlayerShotPool(OBJ_bullet).Spawn(muzzle->Position(), muzzle->Rotation());
  if (AS) {
    AS->Play();
  }
}

void PlayerDronFire::Fire2() {
  Fire();
  Object* muzzle = POS_firePosition.at(1);
  GM->playField->PlayerShotPool(OBJ_bullet).Spawn(muzzle->Position(), muzzle->Rotation());
}
