#pragma once

#include <optional>

#include "synth/score.h"
#include "synth/statement.h"

namespace synth {

// The layer that a statement describes, or nothing when its keyword is not a wave.
std::optional<Layer> ReadLayer(Statement& statement);

}  // namespace synth
