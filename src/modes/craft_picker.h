#pragma once

#include "platform/platform.h"

// The fighter and drone picker that the modes share.
class CraftPicker : public Component {
 public:
  void Close_SelectMenu();

  void Bind(Binder& bind) override;
};
