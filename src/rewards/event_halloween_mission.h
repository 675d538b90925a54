#pragma once

#include <array>

#include "platform/platform.h"

class EventPointShop;

// The Halloween event of late October: pumpkins that bounce through stage runs, five a day, and
// five milestones of pumpkins shot that pay points for the event's point shop.
class Event_HalloweenMission : public Component {
 public:
  static constexpr int kMilestones = 5;
  static constexpr std::array<int, kMilestones> MissionGoal{5, 15, 30, 45, 60};
  static constexpr std::array<int, kMilestones> missionPoint{30, 40, 50, 70, 90};

  void Reset_EventMission();
  void Start_EventMission();
  void Check_HalloweenMission();
  void Go_EventMission();
  void Close_EventMission();
  void Get_EventMissionReward(int Num_mission);

  // A pumpkin was shot down.
  void CountPumpkin();

  void Bind(Binder& bind) override;

  Ref<Label> Txt_EventDate;

 private:
  void ShowSpawnedToday();

  Ref<EventPointShop> shop_;
  Ref<Object> OBJ_EventMissionMenu;
  Ref<Object> Eff_GetMissionPoint;
  Ref<Label> description_;
  std::array<Ref<Slider>, kMilestones> rowSlider_;
  std::array<Ref<Label>, kMilestones> rowLabel_;
  std::array<Ref<Label>, kMilestones> rowProgress_;
  std::array<Ref<Button>, kMilestones> rowClaim_;
};

// Moves a pumpkin at a steady speed and bounces it off a margin inside the view.
class Event_HalloweenPumpkin : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnUpdate() override;

  float speed = 5;
  float buffer = 0.05f;

 private:
  Ref<Body> rb;
};
