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
  void GetReward_Stone() { Buy(2); }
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

  // What may be bought of each a year, and the points each costs. The membership's limit is also
  // the stone's.
  int MaxReward_Gem = 3;
  int MaxReward_Coin = 3;
  int MaxReward_Premium = 1;
  int MaxReward_PieceFighter = 3;
  int MaxReward_PieceDrone = 3;
  int MaxReward_Energe = 3;
  int MaxReward_Airplane_Key = 1;
  int MaxReward_Drone_Key = 1;
  int NeedPoint_Gem = 20;
  int NeedPoint_Coin = 20;
  int NeedPoint_Premium = 50;
  int NeedPoint_Stone = 50;
  int NeedPoint_PieceFighter = 10;
  int NeedPoint_PieceDrone = 10;
  int NeedPoint_Energe = 10;
  int NeedPoint_Airplane_Key = 10;
  int NeedPoint_Drone_Key = 10;

 private:
  static constexpr int kMostPoints = 280;

  int Limit(int slot) const;
  int Price(int slot) const;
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
