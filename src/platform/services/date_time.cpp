/*
 * Keeps a time as whole seconds since the start of year 1, and turns it into calendar fields and
 * text and back. Parse and Format share one pattern reader, TakeToken, so a pattern means the same
 * both ways; ParseUsual instead recognises a few common layouts. Text is checked with IsReal
 * before a DateTime is built, because the constructor throws on an impossible date. Sums stop at
 * the ends of the range, year 1 to year 9999.
 */
#include "platform/services/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::chrono::sys_days kFirstDay = std::chrono::year{1} / 1 / 1;
constexpr std::chrono::sys_days kDayAfterLast = std::chrono::year{10000} / 1 / 1;
// The first day lies before 1970, so its count is negative and the sign is turned: 719162 days, or
// 62135596800 seconds.
constexpr std::int64_t kUnixEpoch = -std::chrono::seconds(kFirstDay.time_since_epoch()).count();
// The last second that still belongs to year 9999, hence the 1 taken off.
constexpr std::int64_t kLastSecond = std::chrono::seconds(kDayAfterLast - kFirstDay).count() - 1;

// The defaults are a real date, so a pattern may leave fields out: "HH:mm" alone gives a time on
// the first day of year 1.
struct Fields {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  // From 1, Sunday; 0 when it is not given.
  int weekday = 0;
};

constexpr std::string_view kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view kWeekdayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// A field's text is always as wide as its code.
struct Code {
  std::string_view letters;
  int Fields::*field;
  // Empty for a field written in digits.
  std::span<const std::string_view> names;
};

// The first match wins, so longer codes must stand before their own beginnings. With "MM" ahead of
// "MMM", a month's name would be read as two digits and a plain M.
constexpr Code kCodes[] = {
    {"yyyy", &Fields::year}, {"MMM", &Fields::month, kMonthNames},
    {"MM", &Fields::month},  {"ddd", &Fields::weekday, kWeekdayNames},
    {"dd", &Fields::day},    {"HH", &Fields::hour},
    {"mm", &Fields::minute}, {"ss", &Fields::second},
};

// A code, or else text that stands for itself.
struct Token {
  std::string_view text;
  const Code* code = nullptr;
};

// Removes one token from the front of the pattern, which must not be empty. The token's text is a
// view, so the pattern's characters must outlive it.
Token TakeToken(std::string_view& pattern) {
  if (pattern.front() == '\'') {
    // Quotes keep letters from being read as codes: 'at' yields the text at and removes four
    // characters. Without a closing quote, the rest of the pattern is the text, and the min below
    // stops the removal at its end.
    const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
    pattern.remove_prefix(std::min(pattern.size(), quoted.size() + 2));
    return {quoted};
  }
  // A character that begins no code stands for itself.
  Token token{pattern.substr(0, 1)};
  for (const Code& code : kCodes) {
    if (pattern.starts_with(code.letters)) {
      token = {code.letters, &code};
      break;
    }
  }
  pattern.remove_prefix(token.text.size());
  return token;
}

std::optional<int> ReadField(std::string_view text, const Code& code) {
  if (!code.names.empty()) {
    // Names must match exactly, capitals included. Their position from 1 is the value, so "Mar"
    // gives 3.
    const auto name = std::find(code.names.begin(), code.names.end(), text);
    if (name == code.names.end()) {
      return std::nullopt;
    }
    return static_cast<int>(name - code.names.begin()) + 1;
  }
  // This also refuses signs and spaces, which stoi would accept.
  if (text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return std::stoi(std::string(text));
}

std::chrono::year_month_day CalendarDay(const Fields& fields) {
  return std::chrono::year{fields.year} / fields.month / fields.day;
}

std::chrono::year_month_day CalendarDay(std::int64_t seconds) {
  // The seconds are never negative, so plain division finds the day.
  return kFirstDay + std::chrono::days(seconds / DateTime::kSecondsPerDay);
}

bool IsReal(const Fields& fields) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The ranges come first, because chrono's month and day types cannot hold every int. The
  // calendar then refuses days such as 30 February. The weekday is not looked at here.
  return within(fields.year, 1, 9999) && within(fields.month, 1, 12) && within(fields.day, 1, 31) &&
         within(fields.hour, 0, 23) && within(fields.minute, 0, 59) &&
         within(fields.second, 0, 59) && CalendarDay(fields).ok();
}

// The numbers between single separators, each of one to `widest` digits.
std::optional<std::vector<int>> SplitNumbers(std::string_view text, char separator, int widest) {
  std::vector<int> numbers;
  while (true) {
    const std::size_t end = std::min(text.find(separator), text.size());
    const std::string_view digits = text.substr(0, end);
    // An empty piece fails, and so do a doubled separator and one at either end. The limit on
    // width also keeps stoi from overflowing.
    if (digits.empty() || digits.size() > static_cast<std::size_t>(widest) ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
    numbers.push_back(std::stoi(std::string(digits)));
    if (end == text.size()) {
      return numbers;
    }
    text.remove_prefix(end + 1);
  }
}

std::optional<Fields> UsualDate(std::string_view text) {
  // The first separator must serve for the whole date, since SplitNumbers refuses any other
  // character among the digits.
  const std::size_t firstSeparator = text.find_first_of("-/.");
  if (firstSeparator == std::string_view::npos) {
    return std::nullopt;
  }
  const char separator = text[firstSeparator];
  const std::optional<std::vector<int>> numbers = SplitNumbers(text, separator, 4);
  if (!numbers || numbers->size() != 3) {
    return std::nullopt;
  }
  const int& a = (*numbers)[0];
  const int& b = (*numbers)[1];
  const int& c = (*numbers)[2];
  // Four characters before the separator mean that the year leads, as in "2026-3-10".
  if (firstSeparator == 4) {
    return Fields{.year = a, .month = b, .day = c};
  }
  // Slashes with a year of four digits at the end are read month first: "3/10/2026" is 10 March.
  // Other orders, such as "10.03.2026", are refused rather than guessed.
  if (separator == '/' && text.size() - text.rfind('/') == 5) {
    return Fields{.year = c, .month = a, .day = b};
  }
  return std::nullopt;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const Fields fields{year, month, day, hour, minute, second};
  if (!IsReal(fields)) {
    throw std::out_of_range(fmt::format("There is no time {}-{:02}-{:02} {:02}:{:02}:{:02}.", year,
                                        month, day, hour, minute, second));
  }
  const std::chrono::days days = std::chrono::sys_days(CalendarDay(fields)) - kFirstDay;
  seconds = days.count() * kSecondsPerDay + (hour * 3600 + minute * 60 + second);
}

DateTime DateTime::Latest() {
  return Earliest().AddSeconds(kLastSecond);
}

DateTime DateTime::FromUnixSeconds(std::int64_t unixSeconds) {
  // Added in two steps, since the sum of both counts could overflow; AddSeconds limits each step
  // to the range.
  return Earliest().AddSeconds(kUnixEpoch).AddSeconds(unixSeconds);
}

// Each token takes exactly its own width from the text, so with "dd" the third must be written
// "03". Text left over at the end is a failure, and a field given twice keeps its last value.
std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
  Fields fields;
  while (!pattern.empty()) {
    const Token token = TakeToken(pattern);
    if (text.size() < token.text.size()) {
      return std::nullopt;
    }
    const std::string_view piece = text.substr(0, token.text.size());
    text.remove_prefix(piece.size());
    if (token.code == nullptr) {
      if (piece != token.text) {
        return std::nullopt;
      }
    } else if (const std::optional<int> value = ReadField(piece, *token.code)) {
      fields.*token.code->field = *value;
    } else {
      return std::nullopt;
    }
  }
  if (!text.empty() || !IsReal(fields)) {
    return std::nullopt;
  }
  const DateTime time(fields.year, fields.month, fields.day, fields.hour, fields.minute,
                      fields.second);
  // A weekday that was given must fit the date: 2026-03-10 passes with "Tue" and fails with "Mon".
  // The 1 is added because Fields counts weekdays from 1 and Weekday from 0.
  if (fields.weekday != 0 && fields.weekday != static_cast<int>(time.DayOfWeek()) + 1) {
    return std::nullopt;
  }
  return time;
}

std::optional<DateTime> DateTime::ParseUsual(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return std::nullopt;
  }
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  // Without a space or a T there is only a date, and the time stays at midnight.
  const std::size_t split = std::min(text.find_first_of(" T"), text.size());
  std::optional<Fields> fields = UsualDate(text.substr(0, split));
  if (!fields) {
    return std::nullopt;
  }
  if (split < text.size()) {
    std::string_view time = text.substr(split + 1);
    time.remove_prefix(std::min(time.find_first_not_of(' '), time.size()));
    // The Z is dropped without shifting the time. An offset such as "+01:00" fails in
    // SplitNumbers.
    if (time.ends_with('Z')) {
      time.remove_suffix(1);
    }
    const std::optional<std::vector<int>> numbers = SplitNumbers(time, ':', 2);
    // Hours and minutes are required, seconds are optional.
    if (!numbers || numbers->size() < 2 || numbers->size() > 3) {
      return std::nullopt;
    }
    fields->hour = (*numbers)[0];
    fields->minute = (*numbers)[1];
    fields->second = numbers->size() == 3 ? (*numbers)[2] : 0;
  }
  if (!IsReal(*fields)) {
    return std::nullopt;
  }
  return DateTime(fields->year, fields->month, fields->day, fields->hour, fields->minute,
                  fields->second);
}

std::string DateTime::Format(std::string_view pattern) const {
  const Fields fields{
      Year(), Month(), Day(), Hour(), Minute(), Second(), static_cast<int>(DayOfWeek()) + 1};
  std::string text;
  while (!pattern.empty()) {
    const Token token = TakeToken(pattern);
    if (token.code == nullptr) {
      text += token.text;
    } else if (token.code->names.empty()) {
      // Pads with zeros to the code's width, as Parse expects: month 3 under "MM" gives "03".
      text += fmt::format("{:0{}}", fields.*token.code->field, token.text.size());
    } else {
      text += token.code->names[fields.*token.code->field - 1];
    }
  }
  return text;
}

int DateTime::Year() const {
  return static_cast<int>(CalendarDay(seconds).year());
}

int DateTime::Month() const {
  // A chrono month converts only to unsigned, hence the two casts.
  return static_cast<int>(static_cast<unsigned>(CalendarDay(seconds).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDay(seconds).day()));
}

int DateTime::DayOfYear() const {
  return DaysSince(DateTime(Year(), 1, 1)) + 1;
}

Weekday DateTime::DayOfWeek() const {
  // Sunday is 0 in this encoding, so the values of Weekday and the order of kWeekdayNames must
  // both begin there.
  return static_cast<Weekday>(std::chrono::weekday(CalendarDay(seconds)).c_encoding());
}

std::int64_t DateTime::UnixSeconds() const {
  return seconds - kUnixEpoch;
}

DateTime DateTime::AddSeconds(std::int64_t count) const {
  DateTime sum;
  // Limits the count before adding, so the sum can neither overflow nor leave the range: 10
  // seconds after the start, a count of -60 becomes -10.
  sum.seconds = seconds + std::clamp(count, -seconds, kLastSecond - seconds);
  return sum;
}

int DateTime::DaysSince(DateTime earlier) const {
  // Compares dates, not times of day, so from 23:59 to 00:01 the next day is 1. The result is
  // negative when `earlier` has the later date.
  return static_cast<int>((Date() - earlier.Date()) / kSecondsPerDay);
}
