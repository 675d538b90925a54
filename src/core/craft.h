#pragma once

#include "platform/platform.h"

// The pictures of a fighter and a drone by index. They also stand for their pieces.
inline Sprite IMG_AirplanePiece(int index) {
  return Sprite(fmt::format("fighters/fighter_{}", index + 1));
}
inline Sprite IMG_DronePiece(int index) {
  return Sprite(fmt::format("drones/drone_{}", index + 1));
}
