/*
 * Pins how a device locale or a stored number selects a language, with English wherever neither
 * names a known one.
 */
#include "settings/language.h"

#include <gtest/gtest.h>

namespace {

// The whole language part must match: kok_IN begins with ko yet is not Korean. Chinese also needs
// its region, so a bare zh falls to English.
TEST(Language, FollowsTheLocale) {
  using enum Language;
  const std::pair<std::string_view, Language> cases[] = {
      {"ko_KR.UTF-8", Korean},
      {"de_AT@euro", German},
      {"es", Spanish},
      {"fr.UTF-8", French},
      {"ja_JP", Japanese},
      {"pt_BR", Portuguese},
      {"id_ID", Indonesian},
      {"zh_CN.UTF-8", Chinese_Simplified},
      {"zh_SG", Chinese_Simplified},
      {"zh_TW", Chinese_Traditional},
      {"zh_HK.UTF-8", Chinese_Traditional},
      {"zh", English},
      {"kok_IN", English},
      {"C", English},
      {"", English},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
  }
}

// 9 is the last number in use, so 10 is the first past the end.
TEST(Language, AnUnknownStoredNumberIsEnglish) {
  EXPECT_EQ(LanguageFromNumber(9), Language::Indonesian);
  EXPECT_EQ(LanguageFromNumber(10), Language::English);
  EXPECT_EQ(LanguageFromNumber(-1), Language::English);
}

}  // namespace
