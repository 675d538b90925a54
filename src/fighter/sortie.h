#pragma once

#include "platform/platform.h"

// Takes the flown fighter and its drone through the stations of a run.
class Sortie : public Component {
 public:
  // Behind the black: puts the fighter at its start, unsteerable and without leftover effects.
  void Prepare();

  // Flies the fighter and the drone in; steering follows 2.5 s later.
  void Launch();

  // Computes the run's stats, shows the controls and opens fire.
  void Engage(bool shielded);

  // After a pause: takes the sensitivity again and forgets the drag.
  void ResumeSteering();

  // After a continue: back on the field, whole, shielded and firing.
  void Revive();

  void CeaseFire();

  // Off the top of the screen, after a clear.
  void FlyAway();

  // Hides the fighter and the drone at a run's end.
  void Withdraw();

  void Bind(Binder& bind) override;
};
