#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

// The screen that the game is shown on, as far as the game may ask about it: the window on a
// computer, the panel on a phone, a stand-in in the driver and in tests.
class Display {
 public:
  virtual ~Display() = default;

  // The graphics device, as its driver names it.
  virtual std::string GraphicsDeviceName() const = 0;

  // The picture in pixels, bars included.
  virtual glm::ivec2 PixelSize() const = 0;

  // How many pictures have been shown so far, and the real seconds for which the last one
  // followed the one before it (0 before the second).
  virtual std::int64_t FramesShown() const = 0;
  virtual float LastFrameSeconds() const = 0;
};
