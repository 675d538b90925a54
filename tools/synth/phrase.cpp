/*
 * Reads the words of a statement into timed events at the end of a phrase. AppendNotes sorts words
 * into bar lines, quotes, drum grids and notes, and hands each to its helper. They share
 * phrase.steps as the write position: an event starts there, and the position then moves on by its
 * length, so later statements continue where earlier ones stopped.
 */
#include "synth/phrase.h"

#include <fmt/format.h>

#include <cctype>

#include "synth/harmony.h"

namespace synth {
namespace {

int WholeNumber(const Statement& statement, const std::string& text, Range range) {
  const float number = statement.Number(text, range);
  // Looks at the text rather than the value, so "4.0" is refused too.
  if (text.find('.') != std::string::npos) {
    statement.Fail(fmt::format("'{}' is not a whole number", text));
  }
  return static_cast<int>(number);
}

bool IsDrumGrid(const std::string& word) {
  return word.find_first_not_of("Xxo.") == std::string::npos;
}

void AppendDrumGrid(Phrase& phrase, const std::string& grid) {
  static const std::map<char, float> kGains = {{'X', 0}, {'x', -4}, {'o', -11}};
  for (char mark : grid) {
    if (mark != '.') {
      phrase.events.push_back({.step = phrase.steps, .gain = kGains.at(mark)});
    }
    // A dot moves time on without an event: "x..x" puts hits on its steps 0 and 3 and takes 4
    // steps.
    ++phrase.steps;
  }
}

// "@name" or "@name*3".
void AppendQuote(Phrase& phrase, const std::string& word, const Statement& statement,
                 const PhraseBook& book) {
  const std::size_t star = word.find('*');
  const std::string name = word.substr(0, star).substr(1);
  if (!book.contains(name)) {
    statement.Fail(fmt::format("unknown phrase '{}'", name));
  }
  // A copy, since a phrase may quote its own beginning.
  const Phrase quoted = book.at(name);  // NOLINT(performance-unnecessary-copy-initialization)
  const int times =
      star == std::string::npos ? 1 : WholeNumber(statement, word.substr(star + 1), {1, 64});
  for (int time = 0; time < times; ++time) {
    for (Phrase::Event event : quoted.events) {
      // Quoted steps count from the quote's own start. A 16-step phrase quoted twice at step 32
      // begins at 32 and 48 and ends at 64.
      event.step += phrase.steps;
      phrase.events.push_back(event);
    }
    phrase.steps += quoted.steps;
  }
}

void AppendNote(Phrase& phrase, const std::string& name, int length, const Statement& statement) {
  Phrase::Event event{.step = phrase.steps, .length = length};
  // Moved before the rest returns, since a rest takes up time as well.
  phrase.steps += length;
  if (name == "-") {
    return;
  }
  if (name == "*") {
    event.kind = Phrase::Kind::Chord;
  } else if (const auto pitch = ParsePitch(name)) {
    event.value = *pitch;
  } else if (std::isdigit(static_cast<unsigned char>(name[0])) != 0) {
    event.kind = Phrase::Kind::Degree;
    event.value = WholeNumber(statement, name, {1, 15});
  } else {
    statement.Fail(fmt::format("'{}' is not a note", name));
  }
  phrase.events.push_back(event);
}

}  // namespace

void AppendNotes(Phrase& phrase, const Statement& statement, const PhraseBook& book) {
  int length = 1;
  for (const std::string& word : statement.WordsFrom(1)) {
    if (word == "|") {
      if (phrase.steps % kStepsInBar != 0) {
        // With 18 steps written, this reports step 2 of bar 2.
        statement.Fail(fmt::format("a bar line falls after step {} of bar {}",
                                   phrase.steps % kStepsInBar, phrase.steps / kStepsInBar + 1));
      }
    } else if (word.starts_with('@')) {
      AppendQuote(phrase, word, statement, book);
    } else if (IsDrumGrid(word)) {
      AppendDrumGrid(phrase, word);
    } else {
      const std::size_t colon = word.find(':');
      if (colon != std::string::npos) {
        // A length stays in force for later notes of the statement: "C4:4 E4 G4:8" gives 4, 4 and
        // 8. Drum grids and quotes ignore it.
        length = WholeNumber(statement, word.substr(colon + 1), {1, 256});
      }
      AppendNote(phrase, word.substr(0, colon), length, statement);
    }
  }
}

}  // namespace synth
