/*
 * Cuts UTF-8 text into spans with ICU's word iterator and, for Japanese, joins hiragana endings to
 * the word before. PhrasesOf works on the spans of WordsOf, so both give byte offsets. Nothing is
 * kept between calls.
 */
#include "platform/render/word_breaks.h"

#include <memory>
#include <string>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace {

struct CloseBreaks {
  void operator()(UBreakIterator* breaks) const { ubrk_close(breaks); }
};
struct CloseText {
  void operator()(UText* text) const { utext_close(text); }
};

// Kanji, katakana and ill-formed bytes fail the test, and so does the long vowel mark ー, which
// lies in the Katakana block.
bool IsHiraganaOnly(std::string_view text) {
  for (int32_t at = 0, length = static_cast<int32_t>(text.size()); at < length;) {
    UChar32 character = 0;
    U8_NEXT(text.data(), at, length, character);
    if (ublock_getCode(character) != UBLOCK_HIRAGANA) {
      return false;
    }
  }
  return !text.empty();
}

}  // namespace

std::vector<WordSpan> WordsOf(std::string_view text, std::string_view language) {
  std::vector<WordSpan> words;
  if (text.empty()) {
    return words;
  }
  UErrorCode status = U_ZERO_ERROR;
  // Declared before the iterator, so that it is closed after it. ICU calls do nothing once
  // `status` holds a failure, so one check covers both.
  const std::unique_ptr<UText, CloseText> source(
      utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
  const std::string locale(language);
  const std::unique_ptr<UBreakIterator, CloseBreaks> breaks(
      ubrk_open(UBRK_WORD, locale.c_str(), nullptr, 0, &status));
  if (U_FAILURE(status)) {
    // Without an iterator the whole text counts as one word.
    return {{0, text.size(), true}};
  }
  ubrk_setUText(breaks.get(), source.get(), &status);
  // With UTF-8 text, the iterator's positions are byte offsets.
  for (int32_t begin = ubrk_first(breaks.get()), end = ubrk_next(breaks.get()); end != UBRK_DONE;
       begin = end, end = ubrk_next(breaks.get())) {
    // The rule status belongs to the boundary just reached, so it is read before moving on. "Go
    // 7!" gives the words 0-2 and 3-4, and the non-words 2-3 and 4-5.
    words.push_back({static_cast<std::size_t>(begin), static_cast<std::size_t>(end),
                     ubrk_getRuleStatus(breaks.get()) >= UBRK_WORD_NUMBER});
  }
  return words;
}

std::vector<WordSpan> PhrasesOf(std::string_view text, std::string_view language) {
  std::vector<WordSpan> words = WordsOf(text, language);
  if (language != "ja") {
    return words;
  }
  std::vector<WordSpan> phrases;
  for (const WordSpan& word : words) {
    // With the words 獲得, し and て, the span 0-6 grows to 9, then 12. Hiragana at the start or after
    // punctuation begins its own phrase.
    const bool ending = word.isWord && !phrases.empty() && phrases.back().isWord &&
                        phrases.back().end == word.begin &&
                        IsHiraganaOnly(text.substr(word.begin, word.end - word.begin));
    if (ending) {
      phrases.back().end = word.end;
    } else {
      phrases.push_back(word);
    }
  }
  return phrases;
}

bool WritesWithoutSpaces(std::string_view language) {
  return language == "ja" || language.starts_with("zh");
}

int LettersIn(std::string_view text) {
  int letters = 0;
  for (int32_t at = 0, length = static_cast<int32_t>(text.size()); at < length;) {
    UChar32 character = 0;
    U8_NEXT(text.data(), at, length, character);
    // Ill-formed bytes decode to a negative value and are not counted; kanji and kana count as
    // letters.
    letters += character >= 0 && u_isalnum(character) ? 1 : 0;
  }
  return letters;
}
