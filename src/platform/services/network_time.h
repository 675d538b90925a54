#pragma once

#include <functional>
#include <optional>

#include "platform/services/date_time.h"

// The time according to someone other than the player.
class NetworkTime {
 public:
  virtual ~NetworkTime() = default;

  // Answers with universal time, or with nothing when no server gave one. Fetches may overlap.
  virtual void Fetch(std::function<void(std::optional<DateTime>)> answer) = 0;
};
