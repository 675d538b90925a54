/*
 * Writes composed texts as tab-separated lines, language by language. ListTexts reads the content
 * folder beside the executable once, then refills the same tables for each language and passes
 * their slots through TextListingLine, which escapes the characters that would break a line.
 */
#include "driver/text_listing.h"

#include "platform/engine/assets.h"
#include "settings/language.h"
#include "settings/localizing_mnger.h"

std::string TextListingLine(int language, std::string_view slot, std::string_view text) {
  std::string line = std::to_string(language);
  line += '\t';
  line += slot;
  line += '\t';
  for (const char letter : text) {
    switch (letter) {
      case '\n':
        line += "\\n";
        break;
      case '\r':
        line += "\\r";
        break;
      case '\t':
        line += "\\t";
        break;
      default:
        line += letter;
    }
  }
  return line;
}

void ListTexts(std::ostream& out) {
  TextTables tables = ContentTexts(Assets::ExecutableFolder() / "content");
  for (const LanguageInfo& info : kLanguages) {
    // Fill has to come before AllTexts, which is then read for this language.
    tables.Fill(info.language);
    for (const auto& [slot, text] : tables.AllTexts()) {
      out << TextListingLine(static_cast<int>(info.language), slot, text) << '\n';
    }
  }
}
