#pragma once

#include "platform/platform.h"

// The two endless modes.
class GameMode_Infinity : public Component {
 public:
  void Go_InfinityMenu();
  void Close_InfinityMenu();
  void Close_InfinityResult();
  void Result_Infinity();
  void HideRewardInfo();

  void Reset_Infinity();

  void Bind(Binder& bind) override;
};
