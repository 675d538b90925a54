#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Where the words of a text lie, by the rules of its language: dictionaries for Chinese and
// Japanese, which write no spaces. Offsets are in bytes of the UTF-8 text.
struct WordSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  // False for spaces and punctuation between words.
  bool isWord = false;
};

// Every span from the start to the end of the text, in order. `language` is a tag such as "ja"
// or "zh-TW".
std::vector<WordSpan> WordsOf(std::string_view text, std::string_view language);

// The spans that a line must not break inside: the words, but in Japanese each word together
// with the words of kana alone that follow it (the ending of a verb, an auxiliary, a particle:
// 獲得してください), since a line that begins with one of those reads as a word cut in two.
std::vector<WordSpan> PhrasesOf(std::string_view text, std::string_view language);

// Whether the language writes its words without spaces between them.
bool WritesWithoutSpaces(std::string_view language);

// The letters and digits in a text; spaces, punctuation and symbols do not count.
int LettersIn(std::string_view text);
