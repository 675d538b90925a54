#pragma once

#include <array>

#include "platform/platform.h"

// The daily challenges.
class ChallengeMode : public Component {
 public:
  void StartChallenge();
  void GameStart_Challenge();

  // After a run: returns to its panel, gives the craft back and plays the result.
  void EndRun();

  // The advertisement has been watched: the chosen challenge can be flown again.
  void Challenge_RePlay();

  void Challenge_Reset();

  void Bind(Binder& bind) override;

  bool OK_victory = false;

  // Today's challenges: 0 open, 1 flown or failed, 2 completed.
  std::array<int, 3> NUM_challengeDone{};

  // Whether the open challenge's panel has a fighter and a drone chosen, and their pick slots.
  bool OK_planeEquip = false;
  bool OK_droneEquip = false;
  Ref<Image> IMG_challengePlane;
  Ref<Image> IMG_challengeDrone;
};
