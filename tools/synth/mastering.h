#pragma once

#include "synth/audio.h"

namespace synth {

// No sample of a finished clip is larger than this (-1.5 dB).
constexpr float kCeiling = 0.84f;

// Folds whatever rings past `length` onto the beginning, so that the end runs into the start,
// and brings the average level to `loudness` decibels.
void MasterLoop(Audio& audio, std::size_t length, float loudness);

// Brings the loudest tenth of a second to `loudness` decibels and cuts the inaudible tail.
void MasterOneShot(Audio& audio, float loudness);

}  // namespace synth
