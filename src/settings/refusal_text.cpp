/*
 * Builds the message for a failed start by looking up the refusal's key in a text file, using the
 * system's locale since no game settings are at hand.
 */
#include "settings/refusal_text.h"

#include <fmt/format.h>

#include "platform/content/content_library.h"
#include "platform/engine/start_refusal.h"
#include "platform/services/back_ends/system_device.h"
#include "settings/csv_reader.h"
#include "settings/language.h"

std::string RefusalText(const std::exception& problem, const std::filesystem::path& contentFolder) {
  const auto* refusal = dynamic_cast<const StartRefusal*>(&problem);
  if (refusal == nullptr) {
    return problem.what();
  }
  const std::string_view column = InfoOf(LanguageFromLocale(SystemLocale())).column;
  try {
    for (const CSVReader::Row& row :
         CSVReader::Read(ReadFile(contentFolder / "text/extra/start.csv"))) {
      // A row may lack either column, hence both checks. For a "ko_KR" system the column is
      // "Korean"; if that cell is missing, the search goes on and ends in the plain sentence.
      const auto key = row.find("key");
      const auto text = row.find(column);
      if (key != row.end() && key->second == refusal->textKey && text != row.end()) {
        return fmt::format("{}\n\n{}", text->second, problem.what());
      }
    }
  } catch (const std::exception& unread) {
    // A game whose content cannot be read still says why it stopped.
    return fmt::format("{}\n({})", problem.what(), unread.what());
  }
  return problem.what();
}
