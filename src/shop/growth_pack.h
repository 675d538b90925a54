#pragma once

#include "platform/platform.h"

// The growth pack.
class GrowthPack : public Component {
 public:
  // A stage has been cleared on Easy for the first time, which may be a milestone.
  void NoteFirstClear(int stage);

  void HideMenu();
  void Close_ShopGrowthPack();

  void Bind(Binder& bind) override;
};
