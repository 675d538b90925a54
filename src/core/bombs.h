#pragma once

#include "platform/platform.h"

// The bomb and skill buttons with their gauges.
class Bombs : public Component {
 public:
  void Skill_Bomb01();
  void Skill_Powup01();

  // Fills both gauges and shows the bomb count, at a run's start.
  void ItemReset();

  void Tutorial_Bomb();

  // Ends any bomb show and the tutorial's hints, at a run's end.
  void StopShows();

  void Bind(Binder& bind) override;
};
