#pragma once

#include "platform/platform.h"

// The cloud save.
class CloudSaveMnger : public Component {
 public:
  void Delaytimer();
  void DelaytimerStop();

  void Bind(Binder& bind) override;
};
