#pragma once

#include "platform/platform.h"
#include "settings/language.h"
#include "settings/text_tables.h"

// The texts of the current language: code reads its tables, and labels find their keys in it.
class LocalizingMnger : public Component, public TextTables {
 public:
  LocalizingMnger();

  // The stored number, or else the device's language. A stored number may name no language.
  static int StartingLanguageNumber();
  // The language of that number; English for a number that names none.
  static Language StartingLanguage();

  // Applies the starting language and tells the hub its number.
  void LoadLanguage();
  void Apply(Language language);

  // A text of content/text/extra, such as "common.day". An unknown key is a mistake, and throws.
  const std::string& Text(std::string_view key) const;
};

// Every text of a content folder, not yet filled with a language.
TextTables ContentTexts(const std::filesystem::path& contentFolder);
