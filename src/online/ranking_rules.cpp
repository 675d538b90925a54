/*
 * Packs scores and their companions into single decimal numbers and takes them apart again, and
 * holds the small rules for flags, number texts and list padding. Packing clamps each field before
 * adding it, which is what lets unpacking recover the fields by division and remainder alone.
 */
#include "online/ranking_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/application.h"
#include "platform/services/services.h"

namespace {

constexpr std::int64_t kPointsUnit = 100'000'000'000;
constexpr std::int64_t kFlagUnit = 100'000'000;
constexpr std::int64_t kFighterUnit = 10'000'000;
constexpr std::int64_t kFighterLevelUnit = 10'000;
constexpr std::int64_t kDroneUnit = 1'000;
// With all lower digits at 9 this gives 9,223,371,999,999,999,999, which still fits a signed
// 64-bit value; one point more could overflow it.
constexpr std::int64_t kLargestPoints = 92'233'719;
constexpr std::int64_t kShortFlagUnit = 1'000;
// The largest short value is then 2,147,482,999, below the signed 32-bit limit of 2,147,483,647.
constexpr std::int64_t kLargestShortScore = 2'147'482;

int Digits3(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, 999));
}

int Digit(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, 9));
}

}  // namespace

// Points 1234, flag 82, fighter 3 at level 45 and drone 2 at level 7 give 123,408,230,452,007. A
// value too large for its field is cut to the field's highest, so a fighter 12 would read back as
// 9.
std::int64_t PackWorldValue(const WorldEntry& entry) {
  return std::clamp<std::int64_t>(entry.points, 0, kLargestPoints) * kPointsUnit +
         Digits3(entry.flag) * kFlagUnit + Digit(entry.fighter) * kFighterUnit +
         Digits3(entry.fighterLevel) * kFighterLevelUnit + Digit(entry.drone) * kDroneUnit +
         Digits3(entry.droneLevel);
}

WorldEntry UnpackWorldValue(std::int64_t value) {
  value = std::max<std::int64_t>(value, 0);
  // Division drops the fields below and the remainder those above. Points are the top field and
  // need no remainder.
  return {.points = value / kPointsUnit,
          .flag = static_cast<int>(value / kFlagUnit % 1000),
          .fighter = static_cast<int>(value / kFighterUnit % 10),
          .fighterLevel = static_cast<int>(value / kFighterLevelUnit % 1000),
          .drone = static_cast<int>(value / kDroneUnit % 10),
          .droneLevel = static_cast<int>(value % 1000)};
}

std::int64_t PackShortValue(const ShortEntry& entry) {
  return std::clamp<std::int64_t>(entry.score, 0, kLargestShortScore) * kShortFlagUnit +
         Digits3(entry.flag);
}

ShortEntry UnpackShortValue(std::int64_t value) {
  value = std::max<std::int64_t>(value, 0);
  return {.score = value / kShortFlagUnit, .flag = static_cast<int>(value % kShortFlagUnit)};
}

bool IsChosenFlag(int flag) {
  return flag >= 1 && flag <= kFlagCount;
}

int ShownFlag(int flag) {
  return IsChosenFlag(flag) ? flag : kPlaceholderFlag;
}

std::string GroupedNumber(std::int64_t number, std::string_view locale) {
  const std::string_view language = locale.substr(0, 2);
  // A no-break space, so that a French number never breaks across two lines.
  const std::string_view separator = language == "fr" ? "\u00A0"
                                     : language == "de" || language == "es" || language == "pt" ||
                                             language == "id" || language == "it" ||
                                             language == "nl"
                                         ? "."
                                         : ",";
  std::string digits = std::to_string(number < 0 ? -number : number);
  // Working from the right keeps the positions still to come valid, whatever the separator's
  // length in bytes: 1234567 is split at 4 and then at 1. Stopping above 0 keeps 123456 from
  // starting with a separator.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), separator);
  }
  return number < 0 ? "-" + digits : digits;
}

std::string DeviceGroupedNumber(std::int64_t number) {
  return GroupedNumber(number, Outside().device->Locale());
}

std::string MinutesAndSeconds(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

int FittedBottomPadding(float aspect, float tabletRatio, int tabletPadding) {
  if (aspect >= tabletRatio) {
    return tabletPadding;
  }
  // The zero test avoids a division by zero, and the clamp keeps a negative shape from giving
  // negative padding.
  const double share = tabletRatio == 0 ? 0 : std::clamp<double>(aspect / tabletRatio, 0, 1);
  return static_cast<int>(std::nearbyint(share * tabletPadding));
}
