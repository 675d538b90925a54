#pragma once

#include <memory>
#include <string>

#include "platform/services/date_time.h"

// The rules of one place for converting between universal and local time.
class TimeZone {
 public:
  static TimeZone Universal();
  static TimeZone OfDevice();
  // A name such as "Asia/Seoul". Throws std::runtime_error when it is unknown.
  static TimeZone Named(const std::string& name);

  DateTime ToLocal(DateTime universal) const;
  // A local time that occurs twice counts as standard time; one that is skipped, as the moment
  // of the skip.
  DateTime ToUniversal(DateTime local) const;

 private:
  struct Rules;
  explicit TimeZone(std::shared_ptr<const Rules> rules);

  std::shared_ptr<const Rules> rules;
};
