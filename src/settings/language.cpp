/*
 * Turns stored language numbers and POSIX locale names into the game's languages, and names a
 * phone's language in English. Two separate questions are answered from a locale: which interface
 * language to use, where anything unsupported ends as English, and what the phone itself speaks,
 * where a far longer table is searched. Both cut the locale down to its language code first,
 * except that Chinese needs the region as well to tell its two scripts apart.
 */
#include "settings/language.h"

#include <utility>

namespace {

// Matched as prefixes of the whole locale, so "zh_TW.UTF-8" finds "zh_TW". The tag search could
// not stand in for this table: the code "zh" equals neither "zh-CN" nor "zh-TW".
constexpr std::pair<std::string_view, Language> kChineseLocales[] = {
    {"zh_CN", Language::Chinese_Simplified},  {"zh_SG", Language::Chinese_Simplified},
    {"zh_TW", Language::Chinese_Traditional}, {"zh_HK", Language::Chinese_Traditional},
    {"zh_MO", Language::Chinese_Traditional},
};

// ISO 639-1 codes of the languages a phone can be set to.
constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"af", "Afrikaans"},  {"am", "Amharic"},    {"ar", "Arabic"},     {"az", "Azerbaijani"},
    {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"bn", "Bengali"},    {"bs", "Bosnian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"cy", "Welsh"},      {"da", "Danish"},
    {"de", "German"},     {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},
    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},
    {"fil", "Filipino"},  {"fr", "French"},     {"ga", "Irish"},      {"gl", "Galician"},
    {"gu", "Gujarati"},   {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
    {"hu", "Hungarian"},  {"hy", "Armenian"},   {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},    {"ja", "Japanese"},   {"ka", "Georgian"},   {"kk", "Kazakh"},
    {"km", "Khmer"},      {"kn", "Kannada"},    {"ko", "Korean"},     {"ky", "Kyrgyz"},
    {"lo", "Lao"},        {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"mk", "Macedonian"},
    {"ml", "Malayalam"},  {"mn", "Mongolian"},  {"mr", "Marathi"},    {"ms", "Malay"},
    {"my", "Burmese"},    {"nb", "Norwegian"},  {"ne", "Nepali"},     {"nl", "Dutch"},
    {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pa", "Punjabi"},    {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"si", "Sinhala"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sq", "Albanian"},   {"sr", "Serbian"},
    {"sv", "Swedish"},    {"sw", "Swahili"},    {"ta", "Tamil"},      {"te", "Telugu"},
    {"th", "Thai"},       {"tl", "Filipino"},   {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"ur", "Urdu"},       {"uz", "Uzbek"},      {"vi", "Vietnamese"}, {"zu", "Zulu"},
};

// "pt_BR.UTF-8" gives "pt". A name without any of the three marks, such as "ko", comes back whole,
// since substr accepts npos as a length. The result is a view into the caller's text and lives no
// longer than that.
std::string_view CodeOf(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@"));
}

}  // namespace

// The enum value is the index, so the rows of kLanguages must stand in the order of the enum. A
// value outside the table makes at() throw.
const LanguageInfo& InfoOf(Language language) {
  return kLanguages.at(static_cast<size_t>(language));
}

// The range is tested before the cast, so a result from here can be passed to InfoOf: 9 gives
// Indonesian, while -1 and 10 give English.
Language LanguageFromNumber(int number) {
  const bool known = number >= 0 && number < std::ssize(kLanguages);
  return known ? static_cast<Language>(number) : Language::English;
}

Language LanguageFromLocale(std::string_view locale) {
  for (const auto& [name, language] : kChineseLocales) {
    if (locale.starts_with(name)) {
      return language;
    }
  }
  const std::string_view code = CodeOf(locale);
  for (const LanguageInfo& info : kLanguages) {
    if (info.tag == code) {
      return info.language;
    }
  }
  return Language::English;
}

std::string_view SystemLanguageName(std::string_view locale) {
  const std::string_view code = CodeOf(locale);
  if (code == "zh") {
    switch (LanguageFromLocale(locale)) {
      case Language::Chinese_Simplified:
        return "Chinese (Simplified)";
      case Language::Chinese_Traditional:
        return "Chinese (Traditional)";
      // A bare "zh", or a region missing from kChineseLocales, came back as English, which here
      // means that the script is unknown.
      default:
        return "Chinese";
    }
  }
  for (const auto& [known, name] : kLanguageNames) {
    if (known == code) {
      return name;
    }
  }
  return "Unknown";
}
