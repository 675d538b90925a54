#pragma once

#include <deque>
#include <utility>

#include "platform/platform.h"

struct RocketStrike;

// Rocket dodge's sky: strikes fall on the fighter's lanes, ever closer together, for as long as
// the fighter lasts. Each strike is removed once it has passed, so a long run holds no more than
// a short one.
class RocketStrikes : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  Routine Strikes();
  void Launch(const RocketStrike& next);

  Template OBJ_rocket;
  Template OBJ_rocketTracking;
  Template OBJ_rocketLaser;
  // The strikes still falling, with the moment each was launched.
  std::deque<std::pair<Ref<Object>, double>> falling_;
  double start_ = 0;
};
