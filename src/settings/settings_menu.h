#pragma once

#include "platform/platform.h"

// The options' graphics quality. The choice is kept, and the picture stays as it is.
class SettingsMenu : public Component {
 public:
  void Select_Quality();

  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  Ref<Dropdown> resolutionDropdown;
  int qualityIndex = 1;
};
