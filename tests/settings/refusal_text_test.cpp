/*
 * Checks that a start refusal is told as a translated text, a blank line and then its own English
 * sentence, while another exception gives just its message. The language is chosen through the
 * LANGUAGE environment variable, held by a scoped object, and the texts come from the real content
 * folder.
 */
#include "settings/refusal_text.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <set>

#include "platform/engine/start_refusal.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The system's preferred language while it lives.
class PreferredLanguage {
 public:
  // The old value is copied into a string before setenv runs, since the pointer from getenv may
  // not outlive a change to the environment.
  explicit PreferredLanguage(const char* language) {
    if (const char* before = std::getenv("LANGUAGE")) {
      before_ = before;
    }
    setenv("LANGUAGE", language, 1);
  }
  PreferredLanguage(const PreferredLanguage&) = delete;
  PreferredLanguage& operator=(const PreferredLanguage&) = delete;
  ~PreferredLanguage() { before_ ? setenv("LANGUAGE", before_->c_str(), 1) : unsetenv("LANGUAGE"); }

 private:
  // Holds nothing when LANGUAGE was unset, so the destructor removes the variable instead of
  // leaving it set but blank.
  std::optional<std::string> before_;
};

const std::filesystem::path kContent = ORVALIS_CONTENT;

TEST(RefusalTextTest, ARefusalIsToldInTheSystemsLanguageAndThenInEnglish) {
  const PreferredLanguage german("de");
  EXPECT_EQ(RefusalText(StartRefusal("start.already_running", "Running in /x."), kContent),
            "Das Spiel läuft bereits. Schließe es, bevor du es erneut startest.\n\nRunning in /x.");
  EXPECT_EQ(RefusalText(std::runtime_error("Anything else."), kContent), "Anything else.");
}

TEST(RefusalTextTest, EachRefusalHasItsTextInEveryLanguage) {
  for (const char* key : {"start.already_running", "start.no_display", "start.no_opengl",
                          "start.settings", "start.save_unreadable", "start.folder_unopenable"}) {
    // Equal texts collapse in the set, so a language that fell back to another's wording would
    // leave fewer than ten.
    std::set<std::string> texts;
    for (const char* language :
         {"en", "ko", "de", "es", "fr", "zh_CN", "zh_TW", "ja", "pt", "id"}) {
      const PreferredLanguage preferred(language);
      const std::string text = RefusalText(StartRefusal(key, "Sentence."), kContent);
      EXPECT_THAT(text, EndsWith("\n\nSentence.")) << key << " " << language;
      EXPECT_THAT(text, Not(StartsWith("\n"))) << key << " " << language;
      EXPECT_THAT(text, Not(HasSubstr("<br>"))) << key << " " << language;
      texts.insert(text);
    }
    EXPECT_EQ(texts.size(), 10U) << key;
  }
}

}  // namespace
