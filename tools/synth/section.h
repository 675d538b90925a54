#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "synth/harmony.h"
#include "synth/phrase.h"
#include "synth/score.h"
#include "synth/statement.h"

namespace synth {

// One player of the band.
struct Track {
  std::string instrument;
  Placement placement;
  int lowest = 48;
  float transpose = 0;
  float gate = 0.9f;
};

// What a track plays in a section; it repeats until the section is full.
struct Part {
  Statement source;
  Track track;
  Phrase phrase;
  bool inherited = false;
};

// A verse, a chorus or the like: some bars of chords, and the parts played over them.
struct Section {
  int bars = 0;
  std::vector<std::vector<Chord>> chordsByBar;
  std::map<std::string, Part> parts;
};

// The section's notes when it is played from `start` seconds on.
std::vector<Note> Perform(const Section& section, double start, double stepSeconds);

}  // namespace synth
