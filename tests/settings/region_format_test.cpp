#include "settings/region_format.h"

#include <gtest/gtest.h>

namespace {

// The fifth of January shows whether a region pads its numbers and in which order it writes them.
TEST(ShortDate, FollowsTheRegionsOrderSeparatorAndPadding) {
  const std::pair<const char*, const char*> regions[] = {
      {"en_US", "1/5/2026"},   {"en_US.UTF-8", "1/5/2026"}, {"en_GB", "05/01/2026"},
      {"ko_KR", "2026-01-05"}, {"de_DE", "05.01.2026"},     {"de", "05.01.2026"},
      {"es_ES", "05/01/2026"}, {"fr_FR", "05/01/2026"},     {"fr_CA", "2026-01-05"},
      {"zh_CN", "2026/1/5"},   {"zh_TW", "2026/1/5"},       {"zh_HK", "5/1/2026"},
      {"ja_JP", "2026/01/05"}, {"pt_BR", "05/01/2026"},     {"id_ID", "05/01/2026"},
      {"xx_YY", "2026-01-05"}, {"", "2026-01-05"},
  };
  for (const auto& [locale, written] : regions) {
    EXPECT_EQ(ShortDate(DateTime(2026, 1, 5), locale), written) << locale;
  }
  EXPECT_EQ(ShortDate(DateTime(1, 12, 31), "en_US"), "12/31/0001");
}

}  // namespace
