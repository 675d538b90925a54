#include "modes/raid_rules.h"

#include <algorithm>
#include <array>

bool RaidTierReady(float damage, int pool, int paidTiers) {
  if (paidTiers < 0 || paidTiers >= kRaidTiers || pool <= 0) {
    return false;
  }
  const float percent = std::min(damage, static_cast<float>(pool)) / pool * 100;
  return percent >= 20.0f * (paidTiers + 1);
}

RaidTier RaidTierReward(int tier) {
  static constexpr std::array<RaidTier, kRaidTiers> kTiers{{{RaidPrize::Coins, 3000},
                                                            {RaidPrize::Energy, 20},
                                                            {RaidPrize::DroneKeys, 10},
                                                            {RaidPrize::FighterKeys, 10},
                                                            {RaidPrize::Gems, 20}}};
  return kTiers[std::clamp(tier, 0, kRaidTiers - 1)];
}
