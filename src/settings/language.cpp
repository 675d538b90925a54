#include "settings/language.h"

#include <utility>

namespace {

constexpr std::pair<std::string_view, Language> kChineseLocales[] = {
    {"zh_CN", Language::Chinese_Simplified},  {"zh_SG", Language::Chinese_Simplified},
    {"zh_TW", Language::Chinese_Traditional}, {"zh_HK", Language::Chinese_Traditional},
    {"zh_MO", Language::Chinese_Traditional},
};

}  // namespace

const LanguageInfo& InfoOf(Language language) {
  return kLanguages.at(static_cast<size_t>(language));
}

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
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  for (const LanguageInfo& info : kLanguages) {
    if (info.tag == code) {
      return info.language;
    }
  }
  return Language::English;
}
