/*
 * Builds a sound layer from one statement whose keyword names a wave. ReadLayer picks the wave,
 * then passes the same statement and layer through four readers for pitch, tone, filter and level.
 * Each reader takes its settings by name, giving the fields to fill and the range that goes with
 * each value.
 */
#include "synth/layer_reader.h"

namespace synth {
namespace {

// The lower bound is above zero and comes to about 22 frames at 44100 a second. The layer's delay
// has a range of its own because it may be 0.
constexpr Range kSeconds{0.0005f, 20};
constexpr Range kShare{0, 1};
constexpr Range kSemitones{-96, 96};
// Lies within the 10 to 19000 that Filter::Tune clamps to, so a cutoff from this range passes
// there unchanged.
constexpr Range kAudible{10, 18000};
constexpr Range kWobbleHertz{0, 200};

void ReadPitch(Statement& statement, Layer& layer) {
  statement.Take("transpose", {{layer.transpose, kSemitones}});
  statement.Take("hz", {{layer.fixedHertz, kAudible}});
  statement.Take("slide", {{layer.slide, {-1000, 1000}}});
  statement.Take("bend", {{layer.bend.amount, kSemitones}, {layer.bend.seconds, kSeconds}});
  statement.Take("vibrato", {{layer.vibrato.hertz, kWobbleHertz}, {layer.vibrato.depth, {0, 24}}});
}

void ReadTone(Statement& statement, Layer& layer) {
  // The count is a whole number in the layer but is read as a float like its neighbours, so it
  // goes through a local that starts from the layer's own value.
  auto unison = static_cast<float>(layer.unison);
  statement.Take("unison", {{unison, {1, 9}}, {layer.detune, {0, 1200}}});
  layer.unison = static_cast<int>(unison);
  statement.Take("width", {{layer.pulseWidth, {0.05f, 0.95f}}});
  statement.Take("fm", {{layer.fmRatio, {0.01f, 32}},
                        {layer.fmIndex.amount, {0, 20}},
                        {layer.fmIndex.seconds, kSeconds}});
  // Checked after the take, when the amount is known. The oscillator uses the index for its sine
  // alone; an amount of 0 passes with any wave.
  if (layer.fmIndex.amount > 0 && layer.wave != Wave::Sine) {
    statement.Fail("only a sine takes 'fm'");
  }
  statement.Take("drive", {{layer.drive, {0, 20}}});
}

void ReadFilter(Statement& statement, Layer& layer) {
  constexpr std::pair<const char*, FilterKind> kFilters[] = {{"lowpass", FilterKind::LowPass},
                                                             {"bandpass", FilterKind::BandPass},
                                                             {"highpass", FilterKind::HighPass}};
  for (const auto& [name, kind] : kFilters) {
    if (statement.Take(name, {{layer.cutoff, kAudible}, {layer.resonance, {0.3f, 20}}})) {
      // All three kinds share one cutoff and one resonance, so a second kind would overwrite the
      // first one's numbers. The test must come before the new kind is stored.
      if (layer.filter != FilterKind::None) {
        statement.Fail("a layer has one filter");
      }
      layer.filter = kind;
    }
  }
  statement.Take("sweep", {{layer.sweep.amount, {-10, 10}}, {layer.sweep.seconds, kSeconds}});
}

void ReadLevel(Statement& statement, Layer& layer) {
  statement.Take("gain", {{layer.gain, {-60, 24}}});
  statement.Take("delay", {{layer.delay, {0, 20}}});
  statement.Take("env", {{layer.envelope.attack, kSeconds},
                         {layer.envelope.decay, kSeconds},
                         {layer.envelope.sustain, kShare},
                         {layer.envelope.release, kSeconds}});
  statement.Take("tremolo", {{layer.tremolo.hertz, kWobbleHertz}, {layer.tremolo.depth, kShare}});
}

}  // namespace

std::optional<Layer> ReadLayer(Statement& statement) {
  static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                     {"triangle", Wave::Triangle},
                                                     {"saw", Wave::Saw},
                                                     {"pulse", Wave::Pulse},
                                                     {"noise", Wave::Noise}};
  // Checked before anything is taken, so a statement that is not a layer is left for the caller to
  // read as something else.
  if (!kWaves.contains(statement.Keyword())) {
    return std::nullopt;
  }
  statement.RejectWordsFrom(0);
  Layer layer{.wave = kWaves.at(statement.Keyword())};
  ReadPitch(statement, layer);
  ReadTone(statement, layer);
  ReadFilter(statement, layer);
  ReadLevel(statement, layer);
  return layer;
}

}  // namespace synth
