#pragma once

#include "platform/platform.h"

// Guides a new player through the lobby.
class Tutorial : public Component {
 public:
  void Tutorial_Start();

  // Starts the lesson that a won stage has made due, if any.
  void FollowUpVictory();

  void Bind(Binder& bind) override;

  static constexpr int kLastStage = 11;
};
