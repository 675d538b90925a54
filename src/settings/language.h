#pragma once

#include <array>
#include <string_view>

// The interface languages. The numbers are stored in the "Language" preference.
enum class Language {
  English,
  Korean,
  German,
  Spanish,
  French,
  Chinese_Simplified,
  Chinese_Traditional,
  Japanese,
  Portuguese,
  Indonesian,
};

struct LanguageInfo {
  Language language;
  std::string_view column;      // Its header in the text files.
  std::string_view fileName;    // Its file in text/built_in.
  std::string_view tag;         // BCP 47; chooses the CJK font variant and the line breaking.
  std::string_view nativeName;  // Its button in the language menu.
};

inline constexpr std::array<LanguageInfo, 10> kLanguages = {{
    {Language::English, "English(US)", "english", "en", "English"},
    {Language::Korean, "Korean", "korean", "ko", "한국어"},
    {Language::German, "German", "german", "de", "Deutsch"},
    {Language::Spanish, "Spanish", "spanish", "es", "Español"},
    {Language::French, "French", "french", "fr", "Français"},
    {Language::Chinese_Simplified, "Chinese(Simplified)", "chinese_simplified", "zh-CN",
     "简体中文"},
    {Language::Chinese_Traditional, "Chinese(Traditional)", "chinese_traditional", "zh-TW",
     "繁體中文"},
    {Language::Japanese, "Japanese", "japanese", "ja", "日本語"},
    {Language::Portuguese, "Portuguese", "portuguese", "pt", "Português"},
    {Language::Indonesian, "Indonesian", "indonesian", "id", "Bahasa Indonesia"},
}};

const LanguageInfo& InfoOf(Language language);

// The language of a stored number; English for a number that names none.
Language LanguageFromNumber(int number);

// The language of a POSIX locale name such as "pt_BR.UTF-8". English for a language the game does
// not have, and for Chinese whose script the name does not tell.
Language LanguageFromLocale(std::string_view locale);

// The English name of a POSIX locale's language, as a report to the developers names it: also a
// language the game has no texts for. Chinese says its script where the name tells it; a code
// outside the table is "Unknown".
std::string_view SystemLanguageName(std::string_view locale);
