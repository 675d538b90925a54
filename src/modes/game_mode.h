#pragma once

#include "platform/platform.h"

// The special missions.
class GameMode : public Component {
 public:
  // When the stage is placed: starts the mission's timer or counter.
  void BeginRun();

  // At the clear's banner: whether the mission's goal was met.
  bool JudgeAtClear();

  // After a run: stops the timers and plays the result.
  void EndRun();

  // The advertisement has been watched: the chosen mission can be flown again.
  void sMission_RePlay();

  void Reset_sMission();

  void Bind(Binder& bind) override;
};
