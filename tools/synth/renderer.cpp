/*
 * Mixes a score's notes into one dry bus and two effect sends, adds echo and reverb, and masters
 * the result. Ring time is appended before the effects run; for a loop, MasterLoop later folds
 * what lies past the loop's length back onto its start.
 */
#include "synth/renderer.h"

#include <algorithm>
#include <tuple>

#include "synth/mastering.h"
#include "synth/room.h"
#include "synth/voice.h"

namespace synth {
namespace {

void Add(Audio& bus, std::size_t start, const Audio& sound, Frame gains) {
  if (gains.Peak() == 0) {
    return;
  }
  // Grows the bus with silence and never shrinks it, so notes may come in any order.
  bus.resize(std::max(bus.size(), start + sound.size()));
  for (std::size_t index = 0; index < sound.size(); ++index) {
    bus[start + index] += sound[index] * gains;
  }
}

Audio Mix(const Score& score) {
  // Music repeats itself so much that synthesising each distinct note once saves most of the time.
  std::map<std::tuple<std::string, float, double>, Audio> sounds;
  Audio mix;
  Audio toEcho;
  Audio toReverb;
  for (const Note& note : score.notes) {
    // Placement is left out of the key because pan, gain and sends are applied while mixing, so
    // differently placed notes can share one sound.
    const auto [entry, isNew] = sounds.try_emplace({note.instrument, note.pitch, note.hold});
    Audio& sound = entry->second;
    if (isNew) {
      sound = RenderNote(score.instruments.at(note.instrument), note.pitch,
                         static_cast<float>(note.hold));
    }
    const std::size_t start = FramesIn(note.start);
    const Frame gains = Pan(note.placement.pan) * FromDecibels(note.placement.gain);
    Add(mix, start, sound, gains);
    Add(toEcho, start, sound, gains * note.placement.echo);
    Add(toReverb, start, sound, gains * note.placement.reverb);
  }
  mix.resize(mix.size() + FramesIn(RingSeconds(score.echoSeconds, score.reverbSeconds)));
  // The effects index the mix by the send's frames, so the lengths must agree; the added silence
  // lets them ring out.
  toEcho.resize(mix.size());
  toReverb.resize(mix.size());
  AddEcho(mix, toEcho, score.echoSeconds);
  AddReverb(mix, toReverb, score.reverbSeconds);
  return mix;
}

}  // namespace

Audio Render(const Score& score) {
  Audio audio = Mix(score);
  if (score.loopSeconds) {
    MasterLoop(audio, FramesIn(*score.loopSeconds), score.loudness);
  } else {
    MasterOneShot(audio, score.loudness);
  }
  return audio;
}

}  // namespace synth
