#pragma once

#include "platform/platform.h"

// Looks once, when the main scene starts, for a newer version of the game, and installs it at
// once when there is one. A check that fails says nothing and changes nothing.
class InAppUpdateManager : public Component {
 public:
  void OnStart() override;
};
