/*
 * Writes a date in the short form customary for a locale. A table gives the order, the separator
 * and the padding; FormOf picks the row and ShortDate assembles the parts. DeviceShortDate does
 * the same with the locale of the device.
 */
#include "settings/region_format.h"

#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/services/services.h"

namespace {

enum class Order { DayMonthYear, MonthDayYear, YearMonthDay };

struct ShortDateForm {
  std::string_view locale;  // A language, or a language and its region.
  Order order;
  char separator;
  bool padded;  // 05 for the fifth.
};

// A region's own form comes before its language's.
constexpr ShortDateForm kShortDateForms[] = {
    {"en_GB", Order::DayMonthYear, '/', true},  {"en_AU", Order::DayMonthYear, '/', true},
    {"en_NZ", Order::DayMonthYear, '/', true},  {"en_IE", Order::DayMonthYear, '/', true},
    {"en_IN", Order::DayMonthYear, '/', true},  {"en_CA", Order::YearMonthDay, '-', true},
    {"fr_CA", Order::YearMonthDay, '-', true},  {"fr_CH", Order::DayMonthYear, '.', true},
    {"zh_HK", Order::DayMonthYear, '/', false}, {"zh_MO", Order::DayMonthYear, '/', false},
    {"en", Order::MonthDayYear, '/', false},    {"ko", Order::YearMonthDay, '-', true},
    {"de", Order::DayMonthYear, '.', true},     {"es", Order::DayMonthYear, '/', true},
    {"fr", Order::DayMonthYear, '/', true},     {"zh", Order::YearMonthDay, '/', false},
    {"ja", Order::YearMonthDay, '/', true},     {"pt", Order::DayMonthYear, '/', true},
    {"id", Order::DayMonthYear, '/', true},     {"it", Order::DayMonthYear, '/', true},
    {"nl", Order::DayMonthYear, '-', false},    {"ru", Order::DayMonthYear, '.', true},
    {"tr", Order::DayMonthYear, '.', true},     {"pl", Order::DayMonthYear, '.', true},
    {"vi", Order::DayMonthYear, '/', true},
};

// ISO 8601 order and padding, used for an empty locale or one such as "C" as well.
constexpr ShortDateForm kUnknownRegion = {"", Order::YearMonthDay, '-', true};

// A row with an underscore is compared with language and region, a row without one with the
// language alone. "en_GB.UTF-8" becomes "en_GB" and finds its own row; "en_US" has none, so it
// goes on to "en". The first match wins, so a regional row placed after its language's row would
// never be reached. The reference points to a constant table and stays valid.
const ShortDateForm& FormOf(std::string_view locale) {
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view language = name.substr(0, name.find('_'));
  for (const ShortDateForm& form : kShortDateForms) {
    if (form.locale == (form.locale.find('_') == std::string_view::npos ? language : name)) {
      return form;
    }
  }
  return kUnknownRegion;
}

}  // namespace

// For 5 March 2026, "en_GB" gives 05/03/2026, "en_US" gives 3/5/2026 and "nl_NL" gives 5-3-2026.
std::string ShortDate(DateTime date, std::string_view locale) {
  const ShortDateForm& form = FormOf(locale);
  const auto number = [&form](int value) {
    return form.padded ? fmt::format("{:02}", value) : std::to_string(value);
  };
  const std::string day = number(date.Day());
  const std::string month = number(date.Month());
  // The year has at least four digits whatever the row says; `padded` governs the day and month.
  const std::string year = fmt::format("{:04}", date.Year());
  const char s = form.separator;
  switch (form.order) {
    case Order::DayMonthYear:
      return fmt::format("{}{}{}{}{}", day, s, month, s, year);
    case Order::MonthDayYear:
      return fmt::format("{}{}{}{}{}", month, s, day, s, year);
    // Leaves the switch for the return below it, so that the function ends in a return whatever
    // value the order holds.
    case Order::YearMonthDay:
      break;
  }
  return fmt::format("{}{}{}{}{}", year, s, month, s, day);
}

std::string DeviceShortDate(DateTime date) {
  return ShortDate(date, Outside().device->Locale());
}
