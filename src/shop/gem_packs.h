#pragma once

#include <array>

#include "platform/platform.h"
#include "platform/services/date_time.h"

// The six gem packs, of which the first grant of each of the first five pays double while the
// first-purchase offer runs, and the two one-time special packs of gems and coins.
class GemPacks : public Component {
 public:
  static constexpr std::array kPackGems = {40, 200, 420, 1100, 2300, 4800};
  static constexpr int kDoubledPacks = 5;

  // The pack of that base amount, from 1; 0 for any other amount.
  static int PackOf(int gem);

  // Grants a pack by its base amount; any other amount is granted as it is and counted nowhere.
  void Buy_Gem(int gem);
  // Ends the double-gem offer once its last day has passed.
  void CheckGemRewardStatus();
  void Buy_Limited1();
  void Buy_SpecialPack1();

  // At the start: the badges of packs already bought, and the special packs already taken.
  void ShowPurchases();

  void Bind(Binder& bind) override;

  bool is_FirstBuyGemReward = true;
  const DateTime deadline{2025, 8, 31};

 private:
  std::array<Ref<Object>, kDoubledPacks> doubleBadges_;
  Ref<Object> obj_EventEndNoti;
  Ref<Object> OBJ_ShopSpecial_pack;
  Ref<Object> OBJ_ShopSpecial_pack1;
};
