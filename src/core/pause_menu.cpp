/*
 * Freezes a stage and leads back out of the pause. Go_PauseMenu stops game time and sets the Pause
 * state; resuming undoes both at the end of a countdown, while going home or replaying leaves the
 * clean-up to RunEnd, whose StopRun sets the time scale back to 1.
 */
#include "core/pause_menu.h"

#include "core/game_mnger.h"
#include "core/popup.h"
#include "core/run_end.h"
#include "fighter/sortie.h"
#include "settings/options.h"

REGISTER_COMPONENT(PauseMenu);

void PauseMenu::Bind(Binder& bind) {
  BIND(OBJ_PauseMenu, pauseReplayButton_, OBJ_ExitGamePopup, OBJ_replayCountMenu,
       TXT_replayCountNember);
  OPERATIONS(&PauseMenu::Go_PauseMenu, &PauseMenu::Close_PauseMenu,
             &PauseMenu::Pause_ExitGameConfirm, &PauseMenu::Pause_GoHome,
             &PauseMenu::Pause_GoReplay);
}

void PauseMenu::Go_PauseMenu() {
  // The HUD shows exactly while the player is in control.
  if (GM->OK_stageClear || GM->GS != GameState::Gameplay || !GM->OBJ_GamePlayCanvas->IsActive()) {
    return;
  }
  Time::SetScale(0);
  GM->GS = GameState::Pause;
  GM->options->ShowPanel(Options::Purpose::Pause);
  // RunEnd::Replay refuses anything but a campaign run, so the button shows only there.
  pauseReplayButton_->SetActive(GM->IsCampaignRun());
  OBJ_PauseMenu->Show();
  GM->OBJ_GamePlayCanvas->Hide();
}

void PauseMenu::OnApplicationPause(bool paused) {
  if (paused && !GM->OK_backLock) {
    Go_PauseMenu();
  }
}

void PauseMenu::HidePanel() {
  GM->options->HidePanel();
  OBJ_PauseMenu->Hide();
  Close_ExitGameConfirm();
}

void PauseMenu::Close_PauseMenu() {
  HidePanel();
  // Restarting means that a second call begins the count anew instead of running two side by side.
  RestartRoutine(&PauseMenu::GameplayCountdown);
}

// Counts 3, 2, 1 on the real clock, since game time stands still during a pause.
Routine PauseMenu::GameplayCountdown() {
  GM->OK_backLock = true;
  GM->OBJ_IconGroup->Hide();
  OBJ_replayCountMenu->Show();
  // Three steps of 0.8 s, so play resumes after 2.4 s.
  for (const int number : {3, 2, 1}) {
    TXT_replayCountNember->SetText(fmt::format("{} ", number));
    TXT_replayCountNember->object->Restart();
    co_await WaitForRealSeconds(0.8f);
  }
  OBJ_replayCountMenu->Hide();
  GM->OBJ_GamePlayCanvas->Show();
  GM->sortie->ResumeSteering();
  GM->GS = GameState::Gameplay;
  Time::SetScale(1);
  GM->OK_backLock = false;
}

void PauseMenu::Pause_ExitGameConfirm() {
  GM->OK_ExitGamePopup = true;
  GM->options->HidePanel();
  DropIn(OBJ_ExitGamePopup);
}

void PauseMenu::Close_ExitGameConfirm() {
  GM->OK_ExitGamePopup = false;
  OBJ_ExitGamePopup->Hide();
}

void PauseMenu::Pause_GoHome() {
  // Set before Go_Home, so that the flag already stands when the run is settled.
  GM->OK_giveUp = true;
  HidePanel();
  GM->runEnd->Go_Home();
}

void PauseMenu::Pause_GoReplay() {
  // A refused replay leaves the pause panel open and the stage frozen.
  if (GM->runEnd->Replay()) {
    HidePanel();
  }
}
