#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// Pixels in memory: premultiplied ARGB, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int width, int height);

  static Bitmap Load(const std::filesystem::path& png);
  void Save(const std::filesystem::path& png) const;

  // Coordinates outside read the nearest edge.
  std::uint32_t At(int x, int y) const;

  Bitmap Halved() const;

  // The part from `left`, `top` (in pixels, fractions allowed) that is `across` by `down` pixels,
  // made `width` by `height` pixels with a tent filter as wide as a pixel of the result.
  Bitmap Resampled(float left, float top, float across, float down, int width, int height) const;

  // With the outermost pixels repeated once all round, so that filtering in an atlas stays inside.
  Bitmap Extruded() const;

  // White wherever the picture is.
  Bitmap Silhouette() const;

  // Whether every pixel is fully opaque.
  bool IsOpaque() const;

  // The smallest box of pixels outside which every pixel is clear (zero in every channel, so
  // that it adds nothing drawn either way), in pixels from the top left; empty when all is clear.
  struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
  };
  Box Shown() const;

  // A picture whose every row (or column) is of one colour, each channel changing evenly from the
  // first to the last, to a level: drawn with these colours at a quad's corners, it needs no
  // texture, and a software rasteriser blends it at a third of the cost of sampling it.
  struct Ramp {
    // Rows of one colour, from the top row to the bottom one; otherwise columns, left to right.
    bool down = true;
    // Premultiplied ARGB, as the pixels.
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    // Rows or columns.
    int steps = 1;
  };
  std::optional<Ramp> RampOf() const;
};
