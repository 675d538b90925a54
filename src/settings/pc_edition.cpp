/*
 * Detects the PC edition once as the component is created, stores the answer as a preference and
 * rearranges the option menu for a mouse. On other devices it stores 0 and leaves the menu alone.
 */
#include "settings/pc_edition.h"

#include "core/game_state.h"
#include "platform/services/services.h"
#include "settings/settings_prefs.h"

REGISTER_COMPONENT(GooglePlayGamesPC);

bool GooglePlayGamesPC::IsGooglePlayGamesPC() {
  return Outside().device->IsPcEdition();
}

void GooglePlayGamesPC::Bind(Binder& bind) {
  BIND(IMG_ControlFingerCenterOn, IMG_ControlFingerCenterOff, IMG_ControlFingerFreeMoveOn,
       IMG_ControlFingerFreeMoveOff, obj_SkillPosOn_L, obj_SkillPosOff_L, obj_SkillPosOn_R,
       obj_SkillPosOff_R, obj_VibrationBtn);
}

void GooglePlayGamesPC::OnCreate() {
  if (!IsGooglePlayGamesPC()) {
    // Written on phones too, so that a 1 left in the store does not send Support to the PC form of
    // the mail.
    kPcEditionPref.Set(0);
    return;
  }
  kPcEditionPref.Set(1);
  const Sprite follow("icons/mouse_follow");
  const Sprite drag("icons/mouse_drag");
  // The on and off images of a scheme get the same icon, so the pointer picture stays when the
  // scheme is switched.
  IMG_ControlFingerCenterOn->sprite = follow;
  IMG_ControlFingerCenterOff->sprite = follow;
  IMG_ControlFingerFreeMoveOn->sprite = drag;
  IMG_ControlFingerFreeMoveOff->sprite = drag;
  for (Object* mark : {obj_SkillPosOn_L.Get(), obj_SkillPosOff_L.Get(), obj_SkillPosOn_R.Get(),
                       obj_SkillPosOff_R.Get()}) {
    mark->Show();
  }
  obj_VibrationBtn->Hide();
  // A computer does not vibrate. The hub loads the level after this, and finds it off.
  kVibratePref.Set(Vibrate_Off);
}
