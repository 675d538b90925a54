#pragma once

#include "platform/platform.h"

// The bullet kinds of a creeping bomb's two rings.
struct BombRingKinds {
  int first;
  int second;
};
BombRingKinds BulletBombKinds(int difficulty);

// A direction mirrored about a surface's normal.
Vec2 ReflectOff(Vec2 direction, Vec2 normal);
