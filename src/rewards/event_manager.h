#pragma once

#include "platform/platform.h"

// The seasonal events.
class EventManager : public Component {
 public:
  void Check_HalloweenPumpkin();

  // Adds a run's kills to the New Year missions, while those run.
  void CountKills(int kills);

  // Closes the New Year or the Halloween missions.
  void Close_EventMission();

  void Close_ChristmasAttend();

  void Bind(Binder& bind) override;

  // Which seasonal event is on now.
  bool OK_NewYear = false;
  bool OK_Halloween = false;
  bool OK_Christmas = false;
};
