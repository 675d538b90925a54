#pragma once

#include <filesystem>

#include "synth/score.h"

namespace synth {

// Reads a score and the files that it includes. Throws ScoreError at the first mistake.
Score ReadScore(const std::filesystem::path& file);

}  // namespace synth
