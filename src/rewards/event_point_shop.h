#pragma once

#include <array>
#include <string>

#include "platform/platform.h"

// The point shop of an event, with its two tabs: points earned on the missions page buy a few of
// each of eight rewards. The New Year and Halloween events each keep one, apart from their keys
// and their third slot.
class EventPointShop : public Component {
 public:
  static constexpr int kSlots = 8;

  int Points() const { return Num_EventPoint; }
  void Load();
  // Earned points, up to what a whole year of missions can pay.
  void EarnPoints(int points);
  void Spend_Point(int needPoint);
  // Forgets this year's purchases and points.
  void Reset();

  void Check_EventMissionReward();
  void Check_EventMissionAlarm();
  // The missions page's badge: a claim is waiting.
  void ShowMissionAlarm(bool shown);

  void Go_EventMissionGroup();
  void Go_EventRewardGroup();
  void GetReward_Gems() { Buy(0); }
  void GetReward_Coins() { Buy(1); }
  void GetReward_Premium() { Buy(2); }
  void GetReward_PieceFighter() { Buy(3); }
  void GetReward_PieceDrone() { Buy(4); }
  void GetReward_Energe() { Buy(5); }
  void GetReward_AirplaneKey() { Buy(6); }
  void GetReward_DroneKey() { Buy(7); }

  void Bind(Binder& bind) override;

  std::string pointKey;
  std::string rewardKey;
  // Halloween sells a growth stone where the New Year sells a day of membership.
  bool stoneSlot = false;
  std::array<int, kSlots> limits{3, 3, 1, 3, 3, 3, 1, 1};
  std::array<int, kSlots> prices{20, 20, 50, 10, 10, 10, 10, 10};

 private:
  static constexpr int kMostPoints = 280;

  void Buy(int slot);
  void Grant(int slot);
  Pref<int> Bought(int slot) const;

  int Num_EventPoint = 0;
  Ref<Label> Txt_EventPoint;
  Ref<Object> OBJ_EventMissionAlarm;
  Ref<Object> OBJ_MissionAlarm;
  Ref<Object> OBJ_RewardAlarm;
  Ref<Object> OBJ_EventMissionGroup;
  Ref<Object> OBJ_EventRewardGroup;
  Ref<Object> missionTabOn_;
  Ref<Object> rewardTabOn_;
  std::array<Ref<Button>, kSlots> buyButton_;
  std::array<Ref<Label>, kSlots> bought_;
  std::array<Ref<Object>, kSlots> soldOut_;
};
