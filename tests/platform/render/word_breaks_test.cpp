#include "platform/render/word_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> PhraseTexts(const std::string& text, const char* language) {
  std::vector<std::string> phrases;
  for (const WordSpan& span : PhrasesOf(text, language)) {
    if (span.isWord) {
      phrases.push_back(text.substr(span.begin, span.end - span.begin));
    }
  }
  return phrases;
}

// A line of Japanese may break before a word, never between the word and its kana: the ending of
// a verb, an auxiliary or a particle. Other languages keep their dictionary's words.
TEST(WordBreaks, JapanesePhrasesHoldTheirKanaEndings) {
  struct Case {
    const char* language;
    std::string text;
    std::vector<std::string> phrases;
  };
  for (const Case& example : std::vector<Case>{
           {"ja",
            "ゲーム内の広告を見て、報酬を獲得してください。",
            {"ゲーム", "内の", "広告を", "見て", "報酬を", "獲得してください"}},
           {"ja",
            "選択した破片の1つを取得できます。",
            {"選択した", "破片の", "1つを", "取得できます"}},
           // After a comma a word of kana alone begins a phrase of its own.
           {"ja", "はい、ください。", {"はい", "ください"}},
           {"zh-TW", "請確認您的網路連線", {"請", "確認", "您", "的", "網路", "連線"}},
           {"en", "Get a reward", {"Get", "a", "reward"}},
       }) {
    SCOPED_TRACE(example.text);
    EXPECT_EQ(PhraseTexts(example.text, example.language), example.phrases);
  }
}

// The spans still cover the whole text in order, so that offsets map back onto it.
TEST(WordBreaks, PhrasesCoverTheText) {
  const std::string text = "報酬を獲得してください。\n鍵を集めて";
  std::size_t at = 0;
  for (const WordSpan& span : PhrasesOf(text, "ja")) {
    EXPECT_EQ(span.begin, at);
    at = span.end;
  }
  EXPECT_EQ(at, text.size());
}

}  // namespace
