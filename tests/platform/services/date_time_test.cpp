/*
 * Checks calendar arithmetic, the strict and the lenient reading of date text, and conversion
 * between universal and local time. The clock tests run on a SimulatedClock, and their expected
 * values rest on its starting instant, 2026-03-10 12:00:00 universal time.
 */
#include "platform/services/date_time.h"

#include <gtest/gtest.h>

#include "platform/services/clock.h"

namespace {

TEST(DateTimeTest, CountsAcrossLeapDaysAndStopsAtBothEnds) {
  const DateTime evening(2024, 2, 28, 23, 59, 59);
  EXPECT_EQ(evening.AddSeconds(1).Format(), "2024-02-29 00:00:00");
  // The two moments are a second apart, yet the date has changed, so the answer is 1.
  EXPECT_EQ(evening.AddSeconds(1).DaysSince(evening), 1);
  EXPECT_EQ(evening.DayOfWeek(), Weekday::Wednesday);
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  // 1900 divides by 100 but not by 400, so it has no February 29.
  EXPECT_EQ(DateTime(1900, 2, 28, 5).AddDays(1).Date(), DateTime(1900, 3, 1));
  EXPECT_EQ(DateTime::FromUnixSeconds(1'000'000'000).Format(), "2001-09-09 01:46:40");
  // Extreme offsets must stop at the first and last second of the range instead of overflowing.
  EXPECT_EQ(evening.AddSeconds(INT64_MIN).Format(), "0001-01-01 00:00:00");
  EXPECT_EQ(evening.AddSeconds(INT64_MAX).Format(), "9999-12-31 23:59:59");
  EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
}

TEST(DateTimeTest, ReadsBackEachFormAndNothingNearIt) {
  const DateTime day(2024, 3, 5);
  const std::pair<std::string_view, std::string_view> kForms[] = {
      {DateTime::kDateAndTime, "2024-03-05 00:00:00"},
      {DateTime::kDate, "2024-03-05"},
      {DateTime::kMonthFirstDate, "03-05-2024"},
      {DateTime::kHttpDate, "Tue, 05 Mar 2024 00:00:00 GMT"},
  };
  for (const auto& [pattern, text] : kForms) {
    EXPECT_EQ(day.Format(pattern), text);
    EXPECT_EQ(DateTime::Parse(text, pattern), day);
  }
  for (const char* text : {"", "0", "2024-3-5 7:00:00", "2024-03-05 07:00:00 ",
                           "2024-03-05 07:00:0", "2024-03-05T07:00:00", "2024-02-30 07:00:00",
                           "2024-03-05 24:00:00", "0000-01-01 00:00:00", "2024-+3-05 07:00:00"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
  // March 5, 2024 was a Tuesday: a weekday that contradicts its date spoils the whole text.
  EXPECT_EQ(DateTime::Parse("Mon, 05 Mar 2024 00:00:00 GMT", DateTime::kHttpDate), std::nullopt);
}

TEST(DateTimeTest, ReadsUsualFormsOfADateAndTime) {
  const DateTime evening(2024, 3, 5, 19, 8, 9);
  const std::pair<const char*, DateTime> kRead[] = {
      {"2024-03-05 19:08:09", evening},     {"2024-3-5 19:8:9", evening},
      {"2024/03/05 19:08:09", evening},     {"2024.3.5 19:08:09", evening},
      {"2024-03-05T19:08:09Z", evening},    {"03/05/2024 19:08:09", evening},
      {" 2024-03-05  19:08:09 ", evening},  {"2024-03-05 19:08", DateTime(2024, 3, 5, 19, 8)},
      {"2024-03-05", DateTime(2024, 3, 5)},
  };
  for (const auto& [text, time] : kRead) {
    EXPECT_EQ(DateTime::ParseUsual(text), time) << text;
  }
  // The lenient reader still wants matching separators, no surplus digits, and minutes after an
  // hour.
  for (const char* text :
       {"", "  ", "yesterday", "2024", "2024-03", "2024-03-05-01", "2024-03/05", "05-03-2024",
        "2024-02-30", "2024-03-05 24:00", "2024-03-05 19", "2024-03-05 19:08:09:01",
        "2024-03-05 019:08", "12024-03-05", "2024-03-05 19:08x", "0000-01-01"}) {
    EXPECT_EQ(DateTime::ParseUsual(text), std::nullopt) << text;
  }
}

TEST(ClockTest, ConvertsByItsZone) {
  SimulatedClock clock;
  clock.SetZone("Asia/Seoul");
  EXPECT_EQ(clock.Now().Format(), "2026-03-10 21:00:00");
  // Seoul is nine hours ahead, so both conversions would leave the range and must stop at its end.
  EXPECT_EQ(clock.ToLocal(DateTime::Latest()), DateTime::Latest());
  EXPECT_EQ(clock.ToUniversal(DateTime::Earliest()), DateTime::Earliest());

  clock.SetZone("Europe/Berlin");
  // Berlin's clocks jump from 02:00 to 03:00 at 01:00 universal time on this day.
  EXPECT_EQ(clock.ToLocal({2026, 3, 29, 0, 59}).Format(), "2026-03-29 01:59:00");
  EXPECT_EQ(clock.ToLocal({2026, 3, 29, 1, 0}).Format(), "2026-03-29 03:00:00");
  EXPECT_EQ(clock.ToUniversal({2026, 7, 1, 12}).Format(), "2026-07-01 10:00:00");
  // 02:30 is skipped on this day and maps to the instant of the jump. On October 25 it happens
  // twice, and the later one, in winter time, is taken.
  EXPECT_EQ(clock.ToUniversal({2026, 3, 29, 2, 30}).Format(), "2026-03-29 01:00:00");
  EXPECT_EQ(clock.ToUniversal({2026, 10, 25, 2, 30}).Format(), "2026-10-25 01:30:00");
  EXPECT_THROW(clock.SetZone("Nowhere/Land"), std::runtime_error);
}

TEST(ClockTest, FramesAddUpToSeconds) {
  SimulatedClock clock;
  // 1/60 has no exact binary form, so the rounding of 3600 additions must not cost a second.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    clock.Advance(1.0 / 60);
  }
  EXPECT_EQ(clock.Now().Format(), "2026-03-10 12:01:00");
}

}  // namespace
