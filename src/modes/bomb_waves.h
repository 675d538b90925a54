#pragma once

#include <deque>

#include "platform/platform.h"

class SetActiveEnemyGroup;

// Bomb defence's sky: a minute of waves at a time, for as long as the fighter lasts. The next
// minute is always placed, and its enemies counted, a minute before it comes, so the run can never
// run out of enemies and end as a clear. A minute is removed once its enemies are gone, so a long
// run holds no more than a short one.
class BombWaves : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  Routine Minutes();
  // Places the minute's waves to start `startsIn` seconds from now.
  void Place(int minute, double startsIn);
  void RemovePassed();

  // Each tier's ten waves, as children 0 to 2; one minute shows one of them.
  Template OBJ_minute;

  struct Placed {
    Ref<Object> minute;
    // After this the minute is removed even if a straggler of it is still about.
    double removeBy;
  };
  std::deque<Placed> placed_;
};
