#pragma once

#include "platform/platform.h"

// Homing steps run every frame for this many steps, and every second frame after.
inline constexpr int kEveryFrameSteps = 50;

// The homing loop of enemies, bombs and missiles: velocity -speed along the up axis, a steering
// step toward the target, until, after the first 50 steps, the target is within
// `guideOffDistance` or the run is out of play. It reads `speed` afresh at every step.
Routine HomeIn(Object& self, Ref<Object> target, const float& speed, float rate,
               float guideOffDistance);
