/*
 * Loads, changes and shows the player's control options. The chosen values live in the game
 * manager, where other code can read them, and each change is also written to its preference. One
 * drawing method sets every marker and the button side from those values, so they must be set
 * before it runs.
 */
#include "settings/controls.h"

#include "core/game_mnger.h"
#include "core/run_hud.h"
#include "settings/settings_prefs.h"

REGISTER_COMPONENT(Controls);

void Controls::Bind(Binder& bind) {
  BIND(OBJ_controlOnL, OBJ_controlOnR, OBJ_controlFreeMove, OBJ_controlFingerMove);
  OPERATIONS(&Controls::SetControlL, &Controls::SetControlR, &Controls::SetControlFreeMove,
             &Controls::SetControlFingerMove);
}

void Controls::Load() {
  GM->NUM_control = kControlSidePref.Index(ControlSide_Right + 1);
  GM->NUM_controlFinger = kFingerMovePref.Get() != 0 ? MoveMode_FingerMove : MoveMode_FreeMove;
  Show();
  // The default is 1.0 on the PC edition and 1.3 elsewhere. The slider is set first because
  // StoreSensitivity reads the value back from it.
  GM->Slider_ControlSensitivity->SetValue(
      kSensitivityPref.Get(kPcEditionPref.Get() != 0 ? 1.0f : 1.3f));
  if (!kSensitivityPref.Exists()) {
    StoreSensitivity();
  }
}

void Controls::SetControlL() {
  Choose(GM->NUM_control, ControlSide_Left, kControlSidePref);
}

void Controls::SetControlR() {
  Choose(GM->NUM_control, ControlSide_Right, kControlSidePref);
}

void Controls::SetControlFreeMove() {
  Choose(GM->NUM_controlFinger, MoveMode_FreeMove, kFingerMovePref);
}

void Controls::SetControlFingerMove() {
  Choose(GM->NUM_controlFinger, MoveMode_FingerMove, kFingerMovePref);
}

void Controls::StoreSensitivity() const {
  kSensitivityPref.Set(GM->Slider_ControlSensitivity->Value());
}

void Controls::Choose(int& setting, int value, const Pref<int>& pref) {
  // exchange returns the old value, so choosing the current option again neither writes nor
  // redraws.
  if (std::exchange(setting, value) != value) {
    pref.Set(value);
    Show();
  }
}

void Controls::Show() {
  constexpr float kButtonsFromMiddle = 580;
  const bool left = GM->NUM_control == ControlSide_Left;
  OBJ_controlOnL->SetActive(left);
  OBJ_controlOnR->SetActive(!left);
  GM->hud->OBJ_GameplayUI_Item->localPosition.x = left ? -kButtonsFromMiddle : kButtonsFromMiddle;
  OBJ_controlFreeMove->SetActive(GM->NUM_controlFinger == MoveMode_FreeMove);
  OBJ_controlFingerMove->SetActive(GM->NUM_controlFinger == MoveMode_FingerMove);
}
