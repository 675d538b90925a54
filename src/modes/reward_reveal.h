#pragma once

#include "platform/engine/tween.h"
#include "platform/platform.h"

// A reward of a mode's result comes in with a jolt and a burst of light.
inline void RevealBurst(Object* icon, Object* burst) {
  if (icon != nullptr) {
    KillTweens(icon);
    PunchScale(icon, {-0.2f, -0.2f, 0}, 0.3f, 10, 1);
  }
  if (burst != nullptr) {
    burst->Hide();
    burst->Show();
  }
}
