#pragma once

#include "platform/platform.h"

// The four permanent abilities.
class AbilityManager : public Component {
 public:
  void Check_AbilityAlarm();
  void Check_AbilityAllBtn();
  void Close_AbilityInfo();

  void Bind(Binder& bind) override;

  int NUM_alarmAbility = 0;
};
