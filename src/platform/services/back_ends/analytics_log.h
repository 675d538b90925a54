#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/services/analytics.h"
#include "platform/services/clock.h"

// Writes each event as a line of JSON; nothing leaves the machine. At half of `maxBytes` the file
// becomes "<file>.1", replacing the previous one, and a new file begins. Anything but a file under
// the name, such as a folder or a pipe, is left alone and the events are lost, told once on the
// standard error.
class AnalyticsLog final : public Analytics {
 public:
  AnalyticsLog(std::filesystem::path file, std::uintmax_t maxBytes, const Clock& clock);

  void Send(const AnalyticsEvent& event) override;
  void SetConsent(bool granted) override;

 private:
  std::filesystem::path file;
  std::uintmax_t maxFileBytes;
  const Clock& clock;
  bool failing = false;
};
