#pragma once

#include "platform/platform.h"

// Asks the device whether it sets its date and time by itself.
class TimeNetworkChecker : public Component {
 public:
  // False when the setting is off, or when the device cannot tell.
  bool CheckAutoTime() const;
};
