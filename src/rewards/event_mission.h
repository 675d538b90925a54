#pragma once

#include <array>

#include "platform/platform.h"

class EventPointShop;

// The New Year event of January: five missions of fourteen levels, each level paying points for
// the event's point shop. Stage play, supply boxes, challenges and special missions feed the
// counters while the event is on; the daily reset opens one more login level a day.
class Event_Mission : public Component {
 public:
  static constexpr int kMissions = 5;
  static constexpr int kLevels = 14;
  static constexpr int kPointsPerLevel = 4;

  // The goal of a mission's next level when `claimed` levels are taken.
  static int Goal(int mission, int claimed);

  void Reset_EventMission();
  void Start_EventMission();
  void Check_EventMission();
  void Go_EventMission();
  void Close_EventMission();
  void Get_EventMissionReward(int Num_mission);

  // Adds to a mission's counter while the event is on.
  void AddProgress(int mission, int amount);

  void Bind(Binder& bind) override;

  Ref<Label> Txt_EventDate;

 private:
  Ref<EventPointShop> shop_;
  Ref<Object> OBJ_EventMissionMenu;
  Ref<Object> Eff_GetMissionPoint;
  std::array<Ref<Slider>, kMissions> rowSlider_;
  std::array<Ref<Label>, kMissions> rowProgress_;
  std::array<Ref<Button>, kMissions> rowClaim_;
};
