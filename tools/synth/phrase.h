#pragma once

#include <map>
#include <string>
#include <vector>

#include "synth/statement.h"

namespace synth {

// Musical time is counted in steps: sixteenth notes of a bar in common time.
constexpr int kStepsInBeat = 4;
constexpr int kStepsInBar = 16;

// A run of written notes. Those given as degrees get their pitch later, from the chord under them.
struct Phrase {
  enum class Kind { Pitch, Degree, Chord };

  struct Event {
    int step = 0;
    int length = 1;
    Kind kind = Kind::Pitch;
    int value = 60;
    float gain = 0;
  };

  std::vector<Event> events;
  int steps = 0;
};

using PhraseBook = std::map<std::string, Phrase>;

// Adds the notes that follow the statement's first word to the end of the phrase.
void AppendNotes(Phrase& phrase, const Statement& statement, const PhraseBook& book);

}  // namespace synth
