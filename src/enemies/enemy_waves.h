#pragma once

#include <vector>

#include "platform/platform.h"

class Enemy;
class EnemyMove;

// A wave of a stage: its members are the EnemyMove holders under it. When the stage is placed it
// makes their enemies, adds them to the run's totals and schedules its start, StartTime + 3 s
// later; a boss group then waits until only its first member, the boss, is left.
class SetActiveEnemyGroup : public Component {
 public:
  float StartTime = 0;
  std::vector<Ref<EnemyMove>> enemies;
  bool OK_boss = false;

  void Bind(Binder& bind) override;
  void OnCreate() override;

 private:
  void ObjectOn();
  void BossON();
  Routine BossStart();
  Routine Boss_Warning();
};

// The coins a counted member adds to what the stage can drop; its drop roll must be drawn.
int ExpectedCoins(const Enemy& enemy, bool bossGroup);

// The boss comes once every other counted enemy is gone, no saw is left and play is on. At least,
// not exactly: a count of one too many must not keep the boss away for ever.
bool BossMayCome(int allEnemies, int destroyedEnemies, int sawEnemies, bool inPlay);
