#pragma once

#include <string>
#include <string_view>

#include "platform/services/date_time.h"

// A date as a region writes it in short: 10/15/2026 in the United States, 15.10.2026 in Germany,
// 2026/10/15 in Japan. `locale` is a POSIX name such as "de_DE" or "pt_BR.UTF-8"; a region the
// game does not know writes the year first, 2026-10-15, which no one reads the wrong way round.
std::string ShortDate(DateTime date, std::string_view locale);
// The same in the region the device is set to.
std::string DeviceShortDate(DateTime date);
