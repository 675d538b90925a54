#pragma once

#include "platform/engine/names.h"

// The flame jets of enemies; only the fighter meets them.
inline const Layer kEnemyFlameLayer{"EnemyFlame"};
