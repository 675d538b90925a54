#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace synth {

enum class Wave { Sine, Triangle, Saw, Pulse, Noise };
enum class FilterKind { None, LowPass, BandPass, HighPass };

// Times are seconds. Without sustain a sound is struck: it dies away however long it is held.
struct Envelope {
  float attack = 0.002f;
  float decay = 0.2f;
  float sustain = 0;
  float release = 0.05f;
};

// An offset that starts at `amount` and settles to nothing with the time constant `seconds`.
struct Fall {
  float amount = 0;
  float seconds = 1;
};

struct Wobble {
  float hertz = 0;
  float depth = 0;
};

// One oscillator with its envelope and filter. content/sound/README.md explains each field.
struct Layer {
  Wave wave = Wave::Sine;
  Envelope envelope;
  float gain = 0;
  float delay = 0;

  float transpose = 0;
  float fixedHertz = 0;
  float slide = 0;
  Fall bend;
  Wobble vibrato;

  float pulseWidth = 0.5f;
  int unison = 1;
  float detune = 10;
  float fmRatio = 1;
  Fall fmIndex;

  float drive = 0;
  FilterKind filter = FilterKind::None;
  float cutoff = 1000;
  float resonance = 0.7f;
  Fall sweep;
  Wobble tremolo;
};

using Instrument = std::vector<Layer>;

// A note's place in the mix: decibels, position, and the shares sent to the echo and the reverb.
struct Placement {
  float gain = 0;
  float pan = 0;
  float echo = 0;
  float reverb = 0;
};

struct Note {
  std::string instrument;
  double start = 0;
  double hold = 0;
  float pitch = 60;  // Semitones; 60 is middle C.
  Placement placement;
};

// Everything needed to render a clip, with sections, phrases and chords resolved to plain notes.
struct Score {
  std::map<std::string, Instrument> instruments;
  std::vector<Note> notes;
  std::optional<double> loopSeconds;
  float loudness = -18;
  float echoSeconds = 0.12f;
  float reverbSeconds = 0.8f;
};

}  // namespace synth
