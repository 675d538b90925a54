#pragma once

#include <array>

#include "platform/platform.h"

// The login week: seven steps claimed in order, one for each day of consecutive attendance, that
// end with drone 4 and fighter 4. It has a lobby icon of its own, beside the calendar's.
class WeekAttend : public Component {
 public:
  static constexpr int kSteps = 7;

  // The lobby icon: hidden once the week is done or fighter 4 is owned.
  void Check_WeekAttend();
  // The daily reset: a claimed step lets the next one open tomorrow.
  void AdvanceDay();
  void Get_Reward(int Num_day);

  void Go_WeekAttend();
  void Close_WeekAttend();

  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  void DrawSteps();
  void UnlockCraft(bool fighter, int step);
  Ref<Object> OBJ_WeekAttendMenu;
  Ref<Object> OBJ_WeekAttendIcon;
  Ref<Object> weekBadge_;
  Ref<Label> TXT_weekAttendCount;
  std::array<Ref<Button>, kSteps> BTN_rewardBtn;
  std::array<Ref<Object>, kSteps> OBJ_rewardCheck;
  Ref<Object> Eff_rewardGet;
};
