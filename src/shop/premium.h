#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/services/date_time.h"

// The time left of a membership, as the lobby and the popup write it.
struct PremiumCountdown {
  std::string lobby;
  std::string memberLine;
};
PremiumCountdown FormatPremiumCountdown(std::int64_t secondsLeft, const std::string& prefix,
                                        const std::string& dayWord);

// The new end of a membership that gains `day` days. Days add to whatever is still ahead, and
// lifetime (9999 days) stays the last representable time.
DateTime PremiumEndAfter(std::optional<DateTime> storedEnd, DateTime now, int day);

// The premium membership: while it lasts runs cost no energy, and once a day its popup pays gems
// and coins. Its end is one stored local time on the device clock, and the whole benefit is
// suspended while the device does not set its time by itself.
class Premium : public Component {
 public:
  static constexpr int kLifetimeDays = 9999;
  static constexpr int kDailyGems = 40;
  static constexpr int kDailyCoins = 5000;
  static constexpr float kRewardDelay = 0.3f;

  void Buy_Premium(int day);
  void Check_PremiumDay();
  void Start_PremiumRealTime();
  void Stop_PremiumRealTime();

  void Go_ShopPremium();
  void Close_ShopPremium();
  void PremiumReward_Dealy();
  void VIP_PremiumReward();

  // At the start: the VIP edition's gift icon and the stored membership.
  void ShowStart();

  void Bind(Binder& bind) override;

  DateTime premiumDay;
  bool isPremiumForever = false;
  bool OK_PremiumLastDay = false;

 private:
  Routine Check_PremiumRealTime();
  void ShowMember(bool member);
  std::optional<DateTime> StoredEnd() const;

  Ref<Object> OBJ_ShopPremiumMenu;
  Ref<Object> OBJ_PremiumOn;
  Ref<Label> memberLine_;
  Ref<Label> lobbyCountdown_;
  Ref<Object> OBJ_VIPIcon;
  // The marks on the start buttons of the stages and the modes: a member starts for nothing.
  Ref<Object> OBJ_StartBtnFreeEnergy;
  Ref<Object> OBJ_StartBtnFreeEnergyMode;
  Ref<Object> OBJ_StartBtnFreeEnergyRaid;
  Ref<Object> OBJ_StartBtnFreeEnergyChall;
  Ref<Object> OBJ_StartBtnFreeEnergyWeekly;
  Ref<Object> OBJ_EnergyFreeIcon;
};
