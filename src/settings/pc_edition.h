#pragma once

#include "platform/platform.h"

// Recognises the PC edition of the games service as the scene is made, before the hub starts, and
// fits the option menu to a mouse: pointer icons for the steering schemes, marks on the button-side
// choices, and no vibration. Other subjects read the stored "GooglePlayGamesPC".
class GooglePlayGamesPC : public Component {
 public:
  static bool IsGooglePlayGamesPC();

  void Bind(Binder& bind) override;
  void OnCreate() override;

 private:
  Ref<Image> IMG_ControlFingerCenterOn;
  Ref<Image> IMG_ControlFingerCenterOff;
  Ref<Image> IMG_ControlFingerFreeMoveOn;
  Ref<Image> IMG_ControlFingerFreeMoveOff;
  Ref<Object> obj_SkillPosOn_L;
  Ref<Object> obj_SkillPosOff_L;
  Ref<Object> obj_SkillPosOn_R;
  Ref<Object> obj_SkillPosOff_R;
  Ref<Object> obj_VibrationBtn;
};
