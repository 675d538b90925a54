#pragma once

#include "synth/audio.h"
#include "synth/score.h"

namespace synth {

// The finished clip. The same score always gives the same samples.
Audio Render(const Score& score);

}  // namespace synth
