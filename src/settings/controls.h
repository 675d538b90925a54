#pragma once

#include <array>

#include "platform/platform.h"

// The options that decide how the fighter is flown: the side of the bomb and skill buttons, the
// steering scheme and its sensitivity.
class Controls : public Component {
 public:
  void Load();

  void SetControlL();
  void SetControlR();
  void SetControlFreeMove();
  void SetControlFingerMove();

  void StoreSensitivity() const;

  void Bind(Binder& bind) override;

 private:
  void Choose(int& setting, int value, const Pref<int>& pref);
  void Show();

  Ref<Object> OBJ_controlOnL;
  Ref<Object> OBJ_controlOnR;
  Ref<Object> OBJ_controlFreeMove;
  Ref<Object> OBJ_controlFingerMove;
};
