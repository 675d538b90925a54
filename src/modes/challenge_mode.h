#pragma once

#include "platform/platform.h"

// The daily challenges.
class ChallengeMode : public Component {
 public:
  void StartChallenge();
  void GameStart_Challenge();

  // After a run: returns to its panel, gives the craft back and plays the result.
  void EndRun();

  void Challenge_Reset();

  void Bind(Binder& bind) override;

  bool OK_victory = false;
};
