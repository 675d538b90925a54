#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a board's value carries beside the score. The world board's value is made of decimal
// fields, most significant first: points, flag (3 digits), fighter (1), fighter level (3), drone
// (1) and drone level (3). The other boards' values are the score and then the flag's 3 digits.
struct WorldEntry {
  std::int64_t points = 0;
  int flag = 0;
  int fighter = 0;
  int fighterLevel = 0;
  int drone = 0;
  int droneLevel = 0;

  bool operator==(const WorldEntry&) const = default;
};

struct ShortEntry {
  std::int64_t score = 0;
  int flag = 0;

  bool operator==(const ShortEntry&) const = default;
};

// Each field is held within its digits, so that none spills into its neighbour and the whole fits
// its board: points below 92,233,720 here, scores below 2,147,483 on the short boards.
std::int64_t PackWorldValue(const WorldEntry& entry);
WorldEntry UnpackWorldValue(std::int64_t value);
std::int64_t PackShortValue(const ShortEntry& entry);
ShortEntry UnpackShortValue(std::int64_t value);

// The countries of the flag picker run from 1 to kFlagCount. 0 is none chosen, and what a row
// shows for that or for anything it does not know is the placeholder.
inline constexpr int kFlagCount = 210;
inline constexpr int kPlaceholderFlag = kFlagCount + 1;
int ShownFlag(int flag);
bool IsChosenFlag(int flag);

// 1,234,567: the number with its thousands grouped as the device's region writes them, which
// is 1.234.567 in Germany and 1 234 567 in France.
std::string GroupedNumber(std::int64_t number, std::string_view locale = "en_US");
// The same in the region the device is set to.
std::string DeviceGroupedNumber(std::int64_t number);
// 02:05 for 125 seconds; hours add to the minutes.
std::string MinutesAndSeconds(std::int64_t seconds);

// The bottom padding of the ranking list on a screen of that shape (width over height): the full
// padding from the tablet shape on, and less in proportion on narrower screens, to the nearest
// whole unit with halves going to the even one.
int FittedBottomPadding(float aspect, float tabletRatio, int tabletPadding);
