/*
 * Loads the game's texts, fills them for one language and connects them to the labels. The
 * constructor starts with English; LoadLanguage later replaces it with the stored or the device's
 * language, and runs again when the player picks another. Both go through Apply, which refills the
 * tables and hands the application a lookup into this object.
 */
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

// The folder is captured by value, because the reader function may be called after the caller's
// path is gone.
TextTables ContentTexts(const std::filesystem::path& contentFolder) {
  return TextTables(
      [contentFolder](std::string_view path) { return ReadFile(contentFolder / path); },
      ExtraFiles(contentFolder));
}

// Filled at once, because labels check their keys while the scene is still loading.
LocalizingMnger::LocalizingMnger() : TextTables(ContentTexts(Application::ContentFolder())) {
  Apply(Language::English);
}

int LocalizingMnger::StartingLanguageNumber() {
  return kLanguagePref.Exists() ? kLanguagePref.Get()
                                : static_cast<int>(LanguageFromLocale(Outside().device->Locale()));
}

Language LocalizingMnger::StartingLanguage() {
  return LanguageFromNumber(StartingLanguageNumber());
}

// The hub keeps the raw number, while the texts use the checked one. A stored 42 leaves
// NUM_Language at 42 and shows English.
void LocalizingMnger::LoadLanguage() {
  GM->NUM_Language = StartingLanguageNumber();
  Apply(LanguageFromNumber(GM->NUM_Language));
}

// The tables are filled before the texts are handed over, so a lookup made from then on finds the
// new language. The lookup holds `this`, so the component has to live as long as it is in use.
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
