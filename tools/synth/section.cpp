/*
 * Expands a section into timed notes. Perform repeats each part's phrase until the section is
 * full, asks Pitches what every event sounds at its step, and applies the track's gate,
 * transposition and placement. Pitches looks up the chord of the moment for events that follow the
 * harmony.
 */
#include "synth/section.h"

#include <fmt/format.h>

namespace synth {
namespace {

// Needs at least one bar of chords; the bars wrap around when the section is longer. Multiplying
// before dividing shares a bar evenly: with two chords, the first half of its steps gives index 0
// and the second half 1.
const Chord& ChordAt(const Section& section, int step) {
  const auto& bar = section.chordsByBar[step / kStepsInBar % section.chordsByBar.size()];
  return bar[step % kStepsInBar * bar.size() / kStepsInBar];
}

std::vector<int> Pitches(const Section& section, const Part& part, const Phrase::Event& event,
                         int step) {
  if (event.kind == Phrase::Kind::Pitch) {
    return {event.value};
  }
  if (section.chordsByBar.empty()) {
    part.source.Fail("this part follows the chords, but its section has none");
  }
  const Chord& chord = ChordAt(section, step);
  if (event.kind == Phrase::Kind::Chord) {
    return chord.Voicing(part.track.lowest);
  }
  const auto pitch = chord.Degree(event.value, part.track.lowest);
  if (!pitch) {
    part.source.Fail(fmt::format("degree {} is not a chord tone", event.value));
  }
  return {*pitch};
}

}  // namespace

std::vector<Note> Perform(const Section& section, double start, double stepSeconds) {
  std::vector<Note> notes;
  const int steps = section.bars * kStepsInBar;
  for (const auto& [name, part] : section.parts) {
    // An empty phrase is refused first, as it would divide by zero here and never advance the loop
    // below.
    if (part.phrase.steps == 0 || steps % part.phrase.steps != 0) {
      part.source.Fail(fmt::format("the {} steps of '{}' do not divide the section's {}",
                                   part.phrase.steps, name, steps));
    }
    for (int offset = 0; offset < steps; offset += part.phrase.steps) {
      for (const Phrase::Event& event : part.phrase.events) {
        const int step = offset + event.step;
        for (int pitch : Pitches(section, part, event, step)) {
          Note note{.instrument = part.track.instrument,
                    .start = start + step * stepSeconds,
                    .hold = event.length * stepSeconds * part.track.gate,
                    .pitch = static_cast<float>(pitch) + part.track.transpose,
                    .placement = part.track.placement};
          // Both gains are decibels, so they add.
          note.placement.gain += event.gain;
          notes.push_back(std::move(note));
        }
      }
    }
  }
  return notes;
}

}  // namespace synth
