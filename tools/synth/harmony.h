#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace synth {

// "C4" is 60; "F#5" and "Bb2" are read likewise.
std::optional<int> ParsePitch(std::string_view name);

// A chord symbol such as "Am", "Bbmaj7" or "Esus4". It has no octave of its own: a track lays it
// into the octave that starts at the track's lowest note, which keeps the voices close together.
class Chord {
 public:
  static std::optional<Chord> Parse(std::string_view symbol);

  std::vector<int> Voicing(int lowest) const;
  // Degrees 1, 3, 5 and 7 are the chord's tones; 8, 10, 12, 14 and 15 go on above them.
  std::optional<int> Degree(int degree, int lowest) const;

 private:
  int root = 0;
  std::vector<int> intervals;
};

}  // namespace synth
