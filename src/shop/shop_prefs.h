#pragma once

#include <string>

#include "platform/store/pref.h"

// Advertisements and consent. These stay on the device.
inline const Pref<int> kCheckGdprPref{"CheckGDPR"};
inline const Pref<int> kInterstitialCountPref{"Ad_InterstitialCount"};

// Products delivered so far, and the first-purchase reward.
inline const Pref<int> kPayUserPref{"PayUser"};
inline const Pref<int> kFirstBuyRewardPref{"FirstBuyReward"};

// The membership: its end as local "yyyy-MM-dd HH:mm:ss", today's reward, and the VIP gift.
inline const Pref<std::string> kPremiumDayPref{"Premium_day"};
inline const Pref<int> kPremiumRewardPref{"Premium_reward"};
inline const Pref<int> kPremiumOnPref{"PremiumOn"};
inline const Pref<int> kVipRewardPref{"VipReward"};

// Gem packs 1 to 6 by how often each was granted, and the one-time packs.
inline constexpr PrefFamily<int> kBuyGemPref{"Buy_Gem"};
inline const Pref<int> kBuyLimited1Pref{"Buy_Limited1"};
inline const Pref<int> kBuySpecialPack1Pref{"Buy_SpecialPack1"};
inline const Pref<int> kChristmasPackPref{"Event_ChristmasPack"};
inline const Pref<int> kNewYearPackPref{"Event_NewYearPack"};
inline const Pref<int> kHalloweenPackPref{"Event_HalloweenPack"};

// The first day of the package bonus, as "MM-dd-yyyy".
inline const Pref<std::string> kHeroPackTimePref{"heroPackTime"};

// Grants of stone and custom packages 1 to 3, and the time deal's state and start.
inline constexpr PrefFamily<int> kStoneRemainingPref{"Stone"};
inline constexpr PrefFamily<int> kCustomRemainingPref{"Custom"};
inline const Pref<int> kTimedealPref{"Timedeal"};
inline const Pref<std::string> kTimedealTimePref{"Timedeal_Time"};

// The medal shop: the ten piece offers, the sold-out digits, and the free energy.
inline constexpr PrefFamily<int> kMedalShopPlanePiecePref{"MedalShop_planePiece"};
inline constexpr PrefFamily<int> kMedalShopDronePiecePref{"MedalShop_dronePiece"};
inline const Pref<int> kMedalShopSoldOutPref{"MedalShop_SoldOut"};
inline const Pref<int> kMedalShopCoinSoldOutPref{"MedalShopCoin_SoldOut"};
inline const Pref<int> kMedalShopFirstBuyPref{"MedalShop_FirstBuy"};

// The growth pack: 0 not owned, 1 twelve steps, 2 nine steps; steps claimed; its badge.
inline const Pref<int> kGrowthPackPref{"GrowthPack"};
inline const Pref<int> kGrowthPackRewardPref{"GrowthPack_Reward"};
inline const Pref<int> kGrowthPackAlarmPref{"GrowthPack_Alarm"};

// "Stone1_Remaining" and the like.
inline Pref<int> RemainingPref(const PrefFamily<int>& family, int package) {
  return Pref<int>(family[package + 1].Name() + "_Remaining");
}
