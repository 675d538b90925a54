#pragma once

#include "platform/platform.h"

// The daily missions.
class DailyMission : public Component {
 public:
  void MissionCheck();

  // Adds a run's coins and kills to today's progress.
  void DailyMissionResultCheck();

  void HideAdRewardInfo();

  void Bind(Binder& bind) override;
};
