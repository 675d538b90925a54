#pragma once

#include <array>

#include "platform/platform.h"
#include "platform/services/date_time.h"

class Event_Christmas;
class Event_HalloweenMission;
class Event_Mission;

enum class Season { None, NewYear, Halloween, Christmas };

// Which event the date falls in: all January, and 15 to 31 of October and December.
Season SeasonOf(DateTime date);

// Turns the seasonal events on and off by the trusted date, resets each one's saved state once a
// year, dresses the lobby for it, and sends pumpkins into stage runs in late October.
class EventManager : public Component {
 public:
  void Start_Eevent();
  void Check_EeventDate();
  // The daily reset of the event that runs.
  void DailyStep();

  void Check_HalloweenPumpkin();

  // Adds a run's kills to the New Year missions, while those run.
  void CountKills(int kills);
  // The player shot a pumpkin down.
  void CountPumpkin();

  // Closes the New Year or the Halloween missions.
  void Close_EventMission();
  void Close_ChristmasAttend();

  void Bind(Binder& bind) override;

  bool OK_NewYear = false;
  bool OK_Halloween = false;
  bool OK_Christmas = false;

  Ref<Event_Mission> newYear;
  Ref<Event_HalloweenMission> halloween;
  Ref<Event_Christmas> christmas;

 private:
  Routine SpawnPumpkinRoutine();
  // The first and last day of the event, as the device's region writes dates, into the event's own
  // label and onto its pack in the shop.
  void WriteDates(Label& label, Object& pack, DateTime first, DateTime last);

  Ref<Object> OBJ_EventMissionIcon;
  std::array<Ref<Object>, 2> OBJ_Halloween;
  Template OBJ_HalloweenPumpkin;
  std::array<Ref<Object>, 2> OBJ_ChristmasSkin;
  Ref<Object> OBJ_ChristmasAttendIcon;
  std::array<Ref<Object>, 3> Eff_BackGrowLight;
};
