#pragma once

#include "platform/platform.h"

// The timed changes of the fighter's HP bar: the heal of an HP pick-up, the regeneration of a
// highly evolved drone, and the drain of the special mission that counts down the fighter's life.
class HpChanges : public Component {
 public:
  void Item_Hp();

  // At the HP fill of a run's start: regenerates when the drone's grade grants it.
  void PlayerHealingStart();

  // At the HP fill of a run of the draining mission. A drain already running ends first, so that a
  // quick continue never drains twice.
  void PlayerDamage_Start();

  void Bind(Binder& bind) override;

 private:
  Routine Item_HpCount();
  Routine PlayerHealing();
  Routine PlayerDamage();
};
