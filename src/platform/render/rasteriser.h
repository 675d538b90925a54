#pragma once

#include <string_view>

// What the window's GL draws with, read once when its context is made. Two ways of drawing pay
// only where a processor rasterises: textures kept blue first (see StoreInWindowOrder), and the
// ground drawn at one texel to a pixel (see PixelExact), which moves it by whole pixels and on a
// graphics card would only make it judder under craft that move smoothly.
struct Rasteriser {
  // Drawn by software, such as llvmpipe, softpipe or a Vulkan one under GL.
  bool software = false;
  // Offers fences, so that the game may wait for one frame and not for all that it handed over.
  bool fences = false;

  // From GL_RENDERER and GL_VERSION, and whether GL_ARB_sync is offered.
  static Rasteriser Of(std::string_view renderer, std::string_view version, bool syncExtension);
};
