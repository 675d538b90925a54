#pragma once

#include "platform/engine/math.h"

// The colours that code gives to labels and icons. Content has its own in screens/style.kit.xml.
inline constexpr Color kDoneColor{0.35f, 1, 0.35f};
inline constexpr Color kPendingColor{0.706f, 0.745f, 0.784f};
inline constexpr Color kLockedColor{0.51f, 0.588f, 0.627f};
inline constexpr Color kShortColor{1, 0.38f, 0.33f};

constexpr Color PriceColor(bool affordable) {
  return affordable ? kWhite : kShortColor;
}
