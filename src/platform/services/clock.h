#pragma once

#include <chrono>
#include <string>

#include "platform/services/date_time.h"
#include "platform/services/time_zone.h"

// The device's clock and zone, both of which the player can change.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime UtcNow() const = 0;
  virtual TimeZone Zone() const = 0;

  DateTime Now() const { return ToLocal(UtcNow()); }
  DateTime ToLocal(DateTime universal) const { return Zone().ToLocal(universal); }
  DateTime ToUniversal(DateTime local) const { return Zone().ToUniversal(local); }
};

class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  TimeZone Zone() const override { return zone; }

 private:
  TimeZone zone = TimeZone::OfDevice();
};

// A clock that moves only when it is told to. It starts at 2026-03-10 12:00:00 in UTC.
class SimulatedClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  TimeZone Zone() const override { return zone; }

  void Set(DateTime universal);
  // Fractions of a second add up.
  void Advance(double seconds);
  void SetZone(const std::string& name) { zone = TimeZone::Named(name); }

 private:
  DateTime wholeSeconds{2026, 3, 10, 12, 0, 0};
  std::chrono::nanoseconds fraction{0};
  TimeZone zone = TimeZone::Universal();
};
