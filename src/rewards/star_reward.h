#pragma once

#include "platform/platform.h"

// The star track.
class StarReward : public Component {
 public:
  void CheckStarReward();

  void Bind(Binder& bind) override;
};
