/*
 * Turns written pitch names and chord symbols into semitone numbers. Both parsers strip the letter
 * and accidental with TakePitchClass and then judge what is left of the text. A parsed chord keeps
 * a root and intervals without an octave, and Voicing and Degree place them from a track's lowest
 * note.
 */
#include "synth/harmony.h"

#include <map>

namespace synth {
namespace {

constexpr int kOctave = 12;

// Takes a letter and its accidental off the front of the text; gives semitones above C.
std::optional<int> TakePitchClass(std::string_view& text) {
  constexpr int kFromA[] = {9, 11, 0, 2, 4, 5, 7};
  if (text.empty() || text[0] < 'A' || text[0] > 'G') {
    return std::nullopt;
  }
  int semitones = kFromA[text[0] - 'A'];
  text.remove_prefix(1);
  if (text.starts_with('#') || text.starts_with('b')) {
    semitones += text[0] == '#' ? 1 : -1;
    text.remove_prefix(1);
  }
  // Not wrapped into 0 to 11, so that an accidental can cross the octave: "Cb4" gives 60 - 1 = 59.
  return semitones;
}

int FirstAtOrAbove(int lowest, int pitchClass) {
  // The second remainder makes a negative difference positive: for lowest 50 and pitch class 0, -2
  // becomes 10, giving 60.
  return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

std::optional<int> ParsePitch(std::string_view name) {
  const auto pitchClass = TakePitchClass(name);
  if (!pitchClass || name.size() != 1 || name[0] < '0' || name[0] > '8') {
    return std::nullopt;
  }
  return (name[0] - '0' + 1) * kOctave + *pitchClass;
}

std::optional<Chord> Chord::Parse(std::string_view symbol) {
  static const std::map<std::string_view, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},  {"dim", {0, 3, 6}}};
  const auto root = TakePitchClass(symbol);
  if (!root || !kQualities.contains(symbol)) {
    return std::nullopt;
  }
  Chord chord;
  chord.root = *root;
  chord.intervals = kQualities.at(symbol);
  return chord;
}

std::vector<int> Chord::Voicing(int lowest) const {
  std::vector<int> pitches;
  pitches.reserve(intervals.size());
  for (int interval : intervals) {
    // Tones are placed one by one, so the result may be an unsorted inversion: Am from 60 gives
    // 69, 60, 64.
    pitches.push_back(FirstAtOrAbove(lowest, root + interval));
  }
  return pitches;
}

std::optional<int> Chord::Degree(int degree, int lowest) const {
  constexpr int kDegreesInOctave = 7;
  const int above = (degree - 1) % kDegreesInOctave;
  if (degree < 1 || above % 2 != 0) {
    return std::nullopt;
  }
  const auto tone = static_cast<std::size_t>(above / 2);
  // A triad has no seventh, so degree 7 falls back to the octave above the root.
  const int interval = tone < intervals.size() ? intervals[tone] : kOctave;
  return FirstAtOrAbove(lowest, root) + interval + (degree - 1) / kDegreesInOctave * kOctave;
}

}  // namespace synth
