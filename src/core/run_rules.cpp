/*
 * Computes starting equipment, prices, backgrounds and healing from plain numbers, without
 * changing any state, so equal inputs give equal results.
 */
#include "core/run_rules.h"

#include <algorithm>
#include <initializer_list>

#include "core/game_state.h"

namespace {

// Both conditions must hold: the drone is in the list and its grade is at least the given one.
bool Has(const RunLoadout& loadout, std::initializer_list<int> drones, Grade fromGrade) {
  return std::ranges::count(drones, loadout.drone) > 0 && loadout.droneGrade >= fromGrade;
}

}  // namespace

int RunLoadout::Bombs() const {
  return (Has(*this, {7}, GradeS) ? 2 : 1) + (premium ? 1 : 0) + (bombBuff ? 1 : 0);
}

// Drone 3 at grade B with ability rank 6 and premium reaches 4 + 2 + 2 = 8.
float RunLoadout::PickUpRadius() const {
  float radius = Has(*this, {0, 3, 5}, GradeB) ? 4 : 2;
  if (abilityRank4 >= 2) {
    radius += abilityRank4 >= 6 ? 2 : 1;
  }
  return premium ? radius + 2 : radius;
}

// Drone 0 at grade S with rank 5 gives 45 * 1.2 = 54.
float RunLoadout::BombDamage() const {
  float damage = 30;
  if (Has(*this, {0, 2, 5}, GradeS)) {
    damage = 45;
  } else if (Has(*this, {1, 3, 7}, GradeB)) {
    damage = 39;
  }
  if (abilityRank4 >= 1) {
    damage *= abilityRank4 >= 5 ? 1.2f : 1.1f;
  }
  return damage;
}

bool RunLoadout::StartsShielded() const {
  return Has(*this, {1, 3}, GradeS);
}

// 0 or 1 costs nothing, 2 costs 20, 3 costs 40, and 4 or more stay at 60.
int EndlessRunPrice(int runsToday) {
  return 20 * (std::clamp(runsToday, 1, 4) - 1);
}

int BackgroundOfMission(int mission, int stage, int firstUnclearedStage) {
  switch (stage) {
    case 10:
    case 35:
      return mission - 1;
    case 55:
    case 75:
      return firstUnclearedStage > (mission - 1) * 10 + 50 ? mission + 3 : mission - 1;
    case 95:
      return mission + 7;
    default:
      return -1;
  }
}

float HpItemHealShare(int drone, int droneGrade, int abilityRank3) {
  const bool healingDrone = drone % 2 == 0 && droneGrade >= GradeA;
  return (healingDrone ? 0.5f : 0.3f) + (abilityRank3 >= 3 ? 0.1f : 0);
}
