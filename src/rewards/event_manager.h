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

  // Opens or closes the seasonal windows by the trusted date.
  void Start_Eevent();
  // The daily reset of the event that runs.
  void DailyStep();

  void Bind(Binder& bind) override;
};
