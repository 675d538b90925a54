#pragma once

// What a run begins with, from the drone flown and the player's standing.
struct RunLoadout {
  int drone = 0;
  int droneGrade = 0;
  int abilityRank4 = 0;
  bool premium = false;
  bool bombBuff = false;

  int Bombs() const;
  float PickUpRadius() const;
  float BombDamage() const;
  bool StartsShielded() const;
};

// The gems that an endless run costs after that many of its kind today.
int EndlessRunPrice(int runsToday);

// The background of a special mission, or -1 to keep the last one.
int BackgroundOfMission(int mission, int stage, int firstUnclearedStage);

// The share of full HP that an HP pick-up heals: more with the even drones from grade A, and more
// again with the third ability.
float HpItemHealShare(int drone, int droneGrade, int abilityRank3);
