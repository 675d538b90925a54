#pragma once

#include "rewards/prizes.h"

// The raid's pool, tiers and buff rotation. Nothing here needs a scene.

inline constexpr int kRaidStage = 30;
inline constexpr int kRaidPool = 27200;
inline constexpr int kRaidEnergy = 6;
inline constexpr int kRaidTiers = 5;
inline constexpr int kRaidTierRankingPoints = 50;
// The boss felled within the cycle's first two days also does the secret quest's task.
inline constexpr float kRaidSecretQuestSeconds = 172800;

// Whether the cycle's damage reaches the next unpaid tier (20, 40, ... 100 % of the pool).
bool RaidTierReady(float damage, int pool, int paidTiers);
// The buff fighters' rotation: attack fighter b, HP fighter b + 4.
inline int NextRaidBuff(int buff) {
  return buff >= 3 || buff < 0 ? 0 : buff + 1;
}

Prize RaidTierReward(int tier);
