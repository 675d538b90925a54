#pragma once

#include <filesystem>

#include "synth/audio.h"

namespace synth {

// Writes 16-bit stereo WAV. Throws std::runtime_error when the file cannot be written.
void WriteWaveFile(const std::filesystem::path& file, const Audio& audio);

}  // namespace synth
