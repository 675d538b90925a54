#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A Gregorian date and time in whole seconds. It carries no zone: Clock converts between local
// and universal time. Arithmetic stops at the ends of years 1 and 9999.
class DateTime {
 public:
  // A pattern is made of yyyy, MM, dd, HH, mm, ss, and the English abbreviations ddd (weekday) and
  // MMM (month). Anything else, and anything in single quotes, stands for itself.
  static constexpr std::string_view kDateAndTime = "yyyy-MM-dd HH:mm:ss";
  static constexpr std::string_view kDate = "yyyy-MM-dd";
  static constexpr std::string_view kMonthFirstDate = "MM-dd-yyyy";
  static constexpr std::string_view kHttpDate = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
  static constexpr std::int64_t kSecondsPerDay = 86400;

  // The earliest time, 0001-01-01 00:00:00.
  constexpr DateTime() = default;
  // Throws std::out_of_range when there is no such time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime Earliest() { return {}; }
  static DateTime Latest();
  static DateTime FromUnixSeconds(std::int64_t unixSeconds);
  // Nothing unless the whole text has exactly the pattern's form and names a real time.
  static std::optional<DateTime> Parse(std::string_view text,
                                       std::string_view pattern = kDateAndTime);
  // A date and time as it is commonly written: the year first with '-', '/' or '.' between the
  // numbers, or month, day and year with '/'; numbers need no leading zeros; then, after a blank or
  // a 'T', hours and minutes with optional seconds, and an optional 'Z'. Nothing for anything else.
  static std::optional<DateTime> ParseUsual(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return SecondOfDay() / 3600; }
  int Minute() const { return SecondOfDay() / 60 % 60; }
  int Second() const { return SecondOfDay() % 60; }
  int SecondOfDay() const { return static_cast<int>(seconds % kSecondsPerDay); }
  int DayOfYear() const;
  Weekday DayOfWeek() const;
  // The midnight that began this day.
  DateTime Date() const { return AddSeconds(-SecondOfDay()); }
  std::int64_t UnixSeconds() const;

  [[nodiscard]] DateTime AddSeconds(std::int64_t count) const;
  [[nodiscard]] DateTime AddHours(int count) const {
    return AddSeconds(std::int64_t{3600} * count);
  }
  [[nodiscard]] DateTime AddDays(int count) const { return AddSeconds(kSecondsPerDay * count); }

  // The difference in seconds.
  std::int64_t operator-(DateTime earlier) const { return seconds - earlier.seconds; }
  // The number of midnights between the two.
  int DaysSince(DateTime earlier) const;
  auto operator<=>(const DateTime&) const = default;

  std::string Format(std::string_view pattern = kDateAndTime) const;

 private:
  std::int64_t seconds = 0;
};
