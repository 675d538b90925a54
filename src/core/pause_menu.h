#pragma once

#include "platform/platform.h"

// The pause, which borrows the option panel, and the three ways out of it.
class PauseMenu : public Component {
 public:
  void Go_PauseMenu();

  // Resumes after a countdown.
  void Close_PauseMenu();

  void Pause_ExitGameConfirm();
  void Close_ExitGameConfirm();
  void Pause_GoHome();
  void Pause_GoReplay();

  // A stage whose window loses its focus comes back paused, as after the back key, and not under
  // fire.
  void OnApplicationPause(bool paused) override;

  void Bind(Binder& bind) override;

 private:
  void HidePanel();
  Routine GameplayCountdown();

  Ref<Object> OBJ_PauseMenu;
  Ref<Object> pauseReplayButton_;
  Ref<Object> OBJ_ExitGamePopup;
  Ref<Object> OBJ_replayCountMenu;
  Ref<Label> TXT_replayCountNember;
};
