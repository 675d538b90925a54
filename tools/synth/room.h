#pragma once

#include "synth/audio.h"

namespace synth {

// Both add only the reflections of `send` to `mix`, which must be at least as long.

// Repeats that bounce from left to right and grow duller.
void AddEcho(Audio& mix, const Audio& send, float delaySeconds);

// A hall whose sound falls by 60 dB in `decaySeconds`.
void AddReverb(Audio& mix, const Audio& send, float decaySeconds);

// How long the two can ring on after the last note.
double RingSeconds(float echoSeconds, float reverbSeconds);

}  // namespace synth
