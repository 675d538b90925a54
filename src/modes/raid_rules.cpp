/*
 * Decides from its arguments alone when the raid's next tier is due and what each tier pays.
 */
#include "modes/raid_rules.h"

#include <algorithm>
#include <array>

bool RaidTierReady(float damage, int pool, int paidTiers) {
  if (paidTiers < 0 || paidTiers >= kRaidTiers || pool <= 0) {
    return false;
  }
  // Damage beyond the pool counts as 100 %. A half-spent pool gives 50, enough with one tier paid
  // (40) but not with two (60).
  const float percent = std::min(damage, static_cast<float>(pool)) / pool * 100;
  return percent >= 20.0f * (paidTiers + 1);
}

Prize RaidTierReward(int tier) {
  static constexpr std::array<Prize, kRaidTiers> kTiers{{{Prize::Coins, 3000},
                                                         {Prize::Energy, 20},
                                                         {Prize::DroneKeys, 10},
                                                         {Prize::PlaneKeys, 10},
                                                         {Prize::Gems, 20}}};
  return kTiers[std::clamp(tier, 0, kRaidTiers - 1)];
}
