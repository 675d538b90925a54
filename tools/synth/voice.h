#pragma once

#include "synth/audio.h"
#include "synth/score.h"

namespace synth {

// One note of an instrument, from its attack to the end of its release.
Audio RenderNote(const Instrument& instrument, float pitch, float holdSeconds);

}  // namespace synth
