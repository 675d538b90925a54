/*
 * Reads the system clock in whole seconds, and moves a simulated one by hand.
 */
#include "platform/services/clock.h"

DateTime SystemClock::UtcNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixSeconds(std::chrono::floor<std::chrono::seconds>(sinceEpoch).count());
}

DateTime SimulatedClock::UtcNow() const {
  return wholeSeconds;
}

void SimulatedClock::Set(DateTime universal) {
  wholeSeconds = universal;
  fraction = {};
}

void SimulatedClock::Advance(double seconds) {
  fraction += std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
  // Rounding down keeps the fraction from 0 to below 1 even when going back: 0.25 less 0.5 takes
  // off a second and leaves 0.75.
  const auto whole = std::chrono::floor<std::chrono::seconds>(fraction);
  wholeSeconds = wholeSeconds.AddSeconds(whole.count());
  fraction -= whole;
}
