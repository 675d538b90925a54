#pragma once

#include <string>

#include "platform/platform.h"

// The ways out of a run: its clear, its replay, and the common exit that hands over to the result
// of whichever kind of run it was.
class RunEnd : public Component {
 public:
  // Clears the run if no enemy and no saw is left.
  void StageClearCheck();

  // A run is cleared once; further calls do nothing. Bomb defence is never cleared.
  void StageClear();

  void Go_Home();

  // Flies the stage again. With too little energy, opens the shop and leaves the run as it is.
  bool Replay();

  // Adds the run's kills and coins to the lifetime count and to today's missions.
  void TallyRun();

  void ShowBanner(const std::string& text, bool won);

  void Bind(Binder& bind) override;

 private:
  Routine StageClear2();
  void FinishClear();
  void StopRun();
  void ReturnToMenus();
  void ShowModeResult();
  void TestPlayEnd();
  void Start_AllTimer();

  Ref<Object> OBJ_ClearMenu;
  Ref<Object> clearBanner_;
  Ref<Label> clearText_;
  Ref<Object> wonEmblem_;
  Ref<Object> lostEmblem_;
};
