#pragma once

#include "platform/platform.h"

// The evolve preview and its show.
class Evolution : public Component {
 public:
  void Close_EvolveInfoMenu();
  void Close_EvolveMenu();

  void Bind(Binder& bind) override;
};
