#pragma once

#include <vector>

#include "platform/platform.h"

// Fades a piece of the play screen while the fighter, an enemy or an enemy shot is under it, so
// that the interface never hides what the player has to see. The piece stays where it is, and a
// finger can still tap it.
class HudClearance : public Component {
 public:
  static constexpr float kFadedAlpha = 0.3f;

  // Seconds from clear to faded, on the real clock: the answer does not wait for a slow motion.
  static constexpr float kFadeSeconds = 0.12f;

  // The canvas boxes of what must stay in sight, worked out once a frame for every piece.
  static const std::vector<Rect>& WatchedOnCanvas();

  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  bool Covers() const;
};
