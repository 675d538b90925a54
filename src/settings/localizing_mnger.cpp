#include "settings/localizing_mnger.h"

#include <stdexcept>

#include "core/game_mnger.h"
#include "platform/content/content_library.h"
#include "platform/services/services.h"
#include "settings/settings_prefs.h"

REGISTER_COMPONENT(LocalizingMnger);

namespace {

std::vector<std::string> ExtraFiles(const std::filesystem::path& contentFolder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(contentFolder / "text/extra")) {
    files.push_back("text/extra/" + entry.path().filename().string());
  }
  return files;
}

}  // namespace

TextTables ContentTexts(const std::filesystem::path& contentFolder) {
  return TextTables(
      [contentFolder](std::string_view path) { return ReadFile(contentFolder / path); },
      ExtraFiles(contentFolder));
}

// Filled at once, because labels check their keys while the scene is still loading.
LocalizingMnger::LocalizingMnger() : TextTables(ContentTexts(Application::ContentFolder())) {
  Apply(Language::English);
}

Language LocalizingMnger::StartingLanguage() {
  return kLanguagePref.Exists() ? LanguageFromNumber(kLanguagePref.Get())
                                : LanguageFromLocale(Outside().device->Locale());
}

void LocalizingMnger::LoadLanguage() {
  GM->NUM_Language = static_cast<int>(StartingLanguage());
  Apply(StartingLanguage());
}

void LocalizingMnger::Apply(Language language) {
  Fill(language);
  Application::SetTexts([this](std::string_view key) { return Find(key); }, InfoOf(language).tag);
}

const std::string& LocalizingMnger::Text(std::string_view key) const {
  const std::string* text = Find(key);
  if (text == nullptr) {
    throw std::logic_error(fmt::format("there is no text {}", key));
  }
  return *text;
}
