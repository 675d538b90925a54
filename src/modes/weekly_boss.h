#pragma once

#include "platform/platform.h"

// The day-of-week bosses.
class WeeklyBoss : public Component {
 public:
  void Check_WeeklyBossMenu();
  void Close_WeeklyBoss();
  void Play_WeeklyBoss();
  void Save_BossFaild();

  // The boss has fallen: locks the flown fighter and marks the run as cleared.
  void NoteClear();

  void WeeklyBoss_Result();
  void WeeklyBoss_Faild();

  // The advertisement has been watched: the chosen boss can be fought again.
  void WeeklyBoss_RePlay();

  void Reset_WeeklyBoss();

  void Bind(Binder& bind) override;

  int BossLevel = 10;
  bool OK_WeeklyBossClear = false;
};
