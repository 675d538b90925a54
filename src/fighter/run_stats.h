#pragma once

#include <array>

// Everything the fighter's numbers for a run depend on, read from the save and the hub at its
// start.
struct RunStatsInput {
  enum class Kind { Stage, Challenge, Raid, SpecialMission, WeeklyBoss, Infinity };

  Kind kind = Kind::Stage;
  bool testPlay = false;
  int fighter = 0;
  int drone = 0;
  int fighterLevel = 0;
  int droneLevel = 0;
  int droneBaseLevel = 0;
  int stage = 1;
  int difficulty = 0;
  int lastClearLevel = 0;
  int weeklyBossLevel = 0;
  bool firstStageCleared = true;
  bool premium = false;

  // The template's numbers: attack, the drone's missile attack, the test play's drone attack.
  float atk = 1;
  float atkMissile = 1;
  float atkDrone = 1;
  float fireTime = 0.102f;

  // The grade passives, in percent.
  float addAtk = 0;
  float addDef = 0;
  float droneAddAtk = 0;

  std::array<int, 3> abilityRank{};
  int storedBuff = 0;

  // The fighters and drones favoured today by the challenge (three) and the raid (two); -1 is
  // none.
  std::array<int, 3> challengeBuffPlanes{-1, -1, -1};
  std::array<int, 2> raidBuffPlanes{-1, -1};

  // What the template's fire interval and drone volley share were before this run.
  float previousFireTime = 0.102f;
  float previousMissileShare = 0;

  bool ModeRun() const { return kind != Kind::Stage; }
};

struct RunStats {
  int level = 0;
  int stageLevel = 0;
  float hpBase = 0;
  float atk = 0;
  float atkMissile = 0;
  float hp = 0;
  float extraAtk = 0;
  bool writesExtraAtk = false;
  float fireTime = 0;
  float missileShare = 0;

  // The buff icons' percentages; whether the stored buff was used up.
  int atkPercent = 0;
  int hpPercent = 0;
  int missilePercent = 0;
  bool consumedBuff = false;
  bool showAtk = false;
  bool showHp = false;
  bool showMissile = false;
};

// The fighter's effective level after the clamps of its run's kind.
int EffectiveLevel(const RunStatsInput& in, int stageLevel);

RunStats ComputeRunStats(const RunStatsInput& in);
