/*
 * Loads, saves, filters and examines pictures held as one packed 32-bit value per pixel. Load
 * brings a file to premultiplied ARGB, and the filters rely on that: they average the four
 * channels alike, with no regard to alpha. The operations that make a picture return a new one and
 * leave their source as it was. Several of them read beyond the edges on purpose and count on At
 * to clamp the coordinates.
 */
#include "platform/render/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kBytesPerPixel = 4;

// Calls `pixelAt` row by row from the top left, the order in which the pixels are stored, so one
// running iterator is enough.
template <class PixelAt>
Bitmap Made(int width, int height, PixelAt pixelAt) {
  Bitmap made(width, height);
  auto pixel = made.pixels.begin();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      *pixel++ = pixelAt(x, y);
    }
  }
  return made;
}

}  // namespace

// The cast comes before the product, so that a large picture's size is not worked out in int. The
// pixels start at zero, which is clear.
Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

Bitmap Bitmap::Load(const std::filesystem::path& png) {
  const Surface file(IMG_Load(png.c_str()), SDL_FreeSurface);
  if (!file) {
    throw std::runtime_error(fmt::format("Cannot read {}: {}", png.string(), IMG_GetError()));
  }
  Bitmap bitmap(file->w, file->h);
  const int pitch = file->w * kBytesPerPixel;
  SDL_ConvertPixels(file->w, file->h, file->format->format, file->pixels, file->pitch,
                    SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch);
  // Done after the conversion, in place, because the pixels must already be in the format named
  // here. A file without an alpha mask has nothing to multiply.
  if (file->format->Amask != 0) {
    SDL_PremultiplyAlpha(file->w, file->h, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch);
  }
  return bitmap;
}

void Bitmap::Save(const std::filesystem::path& png) const {
  // SDL wants writable pixels and this method is const. The surface borrows the copy rather than
  // owning it, so the copy is declared first and outlives it. The format below leaves alpha out,
  // so the file shows the premultiplied colours as they are.
  std::vector<std::uint32_t> copy = pixels;
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 0, width * kBytesPerPixel,
                                         SDL_PIXELFORMAT_RGB888),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), png.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", png.string(), IMG_GetError()));
  }
}

std::uint32_t Bitmap::At(int x, int y) const {
  // Needs at least one pixel: with a width or height of 0 the upper bound would fall below the
  // lower.
  return pixels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
}

Bitmap Bitmap::Halved() const {
  // Odd sizes round up: a width of 5 gives 3, and the last column averages column 4 with itself,
  // since At clamps column 5.
  return Made((width + 1) / 2, (height + 1) / 2, [this](int x, int y) {
    // Two channels at a time, each with room to carry.
    constexpr std::uint32_t kAlternate = 0x00ff00ff;
    std::uint32_t even = 0;
    std::uint32_t odd = 0;
    for (int corner = 0; corner < 4; ++corner) {
      const std::uint32_t pixel = At(2 * x + corner % 2, 2 * y + corner / 2);
      even += pixel & kAlternate;
      odd += pixel >> 8 & kAlternate;
    }
    // Four channels of 255 add up to 1020, which fits in the 16 bits each has. Dividing both at
    // once pushes the upper channel's remainder into the gap above the lower one, and the mask
    // drops it. Fractions are cut off: a sum of 7 gives 1.
    return (even / 4 & kAlternate) | (odd / 4 & kAlternate) << 8;
  });
}

namespace {

// For each pixel of the result along one side, the source pixels it is made of and their
// weights, which add up to one.
struct Taps {
  std::vector<int> first;
  std::vector<std::vector<float>> weights;
};

// Shrinking 4 pixels to 2 gives a step and radius of 2. The first result pixel is centred at 1 and
// weighs sources -1 to 2 by 0.25, 0.75, 0.75 and 0.25, which become 0.125, 0.375, 0.375 and 0.125.
// Source 3 is listed too, with weight 0.
Taps TapsOf(float from, float span, int count) {
  const float step = span / static_cast<float>(count);
  // At least one source pixel, so that enlarging blends neighbours and some source always has a
  // weight; otherwise the total below could be 0.
  const float radius = std::max(step, 1.0f);
  Taps taps;
  for (int at = 0; at < count; ++at) {
    const float centre = from + (static_cast<float>(at) + 0.5f) * step;
    // May be negative or, at the other end, past the last pixel; At then repeats the edge.
    const int first = static_cast<int>(std::floor(centre - radius + 0.5f));
    const int last = static_cast<int>(std::ceil(centre + radius - 0.5f));
    std::vector<float> weights;
    float total = 0;
    for (int source = first; source <= last; ++source) {
      const float weight =
          std::max(0.0f, 1 - std::abs(static_cast<float>(source) + 0.5f - centre) / radius);
      weights.push_back(weight);
      total += weight;
    }
    for (float& weight : weights) {
      weight /= total;
    }
    taps.first.push_back(first);
    taps.weights.push_back(std::move(weights));
  }
  return taps;
}

// Highest byte first, the order in which Resampled shifts the channels back together.
std::array<float, 4> Channels(std::uint32_t pixel) {
  return {static_cast<float>(pixel >> 24), static_cast<float>(pixel >> 16 & 0xff),
          static_cast<float>(pixel >> 8 & 0xff), static_cast<float>(pixel & 0xff)};
}

}  // namespace

Bitmap Bitmap::Resampled(float left, float top, float across, float down, int width,
                         int height) const {
  const Taps columns = TapsOf(left, across, width);
  const Taps rows = TapsOf(top, down, height);
  Bitmap result(width, height);
  // A row at a time, each of its source rows filtered across into channels kept as fractions.
  std::vector<std::array<float, 4>> sum(static_cast<std::size_t>(width));
  for (int y = 0; y < height; ++y) {
    std::ranges::fill(sum, std::array<float, 4>{});
    const auto& down = rows.weights[y];
    for (std::size_t row = 0; row < down.size(); ++row) {
      const int source = rows.first[y] + static_cast<int>(row);
      for (int x = 0; x < width; ++x) {
        const auto& weights = columns.weights[x];
        for (std::size_t tap = 0; tap < weights.size(); ++tap) {
          const auto channels = Channels(At(columns.first[x] + static_cast<int>(tap), source));
          // The tent is separable, so a source pixel's weight is the product of its row's and its
          // column's.
          const float weight = down[row] * weights[tap];
          for (std::size_t channel = 0; channel < 4; ++channel) {
            sum[x][channel] += weight * channels[channel];
          }
        }
      }
    }
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel = 0;
      for (const float channel : sum[x]) {
        // Rounded only here, once all the taps are in, so that errors do not build up. The clamp
        // keeps a channel from spilling into its neighbour.
        pixel = pixel << 8 | static_cast<std::uint32_t>(std::clamp(std::lround(channel), 0L, 255L));
      }
      result.pixels[static_cast<std::size_t>(y) * width + x] = pixel;
    }
  }
  return result;
}

Bitmap Bitmap::Extruded() const {
  // The source's pixel (0, 0) lands at (1, 1); the border reads -1 or one past the end, which At
  // clamps.
  return Made(width + 2, height + 2, [this](int x, int y) { return At(x - 1, y - 1); });
}

Bitmap Bitmap::Silhouette() const {
  // Copies alpha into all four bytes, which is premultiplied white: 0x80 becomes 0x80808080.
  return Made(width, height, [this](int x, int y) { return (At(x, y) >> 24) * 0x01010101U; });
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
}

std::optional<Bitmap::Ramp> Bitmap::RampOf() const {
  if (width <= 0 || height <= 0) {
    return std::nullopt;
  }
  const auto channel = [](std::uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xffU);
  };
  // Along the rows (down) or the columns: each line of one colour, the lines evenly apart.
  const auto along = [&](bool down) -> std::optional<Ramp> {
    const int steps = down ? height : width;
    const int across = down ? width : height;
    const auto at = [&](int step, int place) { return down ? At(place, step) : At(step, place); };
    // The ends are taken from the first place of the first and last lines; the loop then checks
    // every line against them.
    const Ramp ramp{.down = down, .first = at(0, 0), .last = at(steps - 1, 0), .steps = steps};
    for (int step = 0; step < steps; ++step) {
      const std::uint32_t line = at(step, 0);
      for (const int shift : {0, 8, 16, 24}) {
        const float even =
            static_cast<float>(channel(ramp.first, shift)) +
            static_cast<float>(channel(ramp.last, shift) - channel(ramp.first, shift)) *
                static_cast<float>(step) / static_cast<float>(std::max(steps - 1, 1));
        if (std::abs(static_cast<float>(channel(line, shift)) - even) > 1) {
          return std::nullopt;
        }
      }
      for (int place = 1; place < across; ++place) {
        if (at(step, place) != line) {
          return std::nullopt;
        }
      }
    }
    return ramp;
  };
  // Rows are tried first, so a picture of a single colour comes out as a ramp down.
  if (auto ramp = along(true)) {
    return ramp;
  }
  return along(false);
}

Bitmap::Box Bitmap::Shown() const {
  const auto row = [this](int y) {
    return pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
  };
  const auto clearRow = [&](int y) {
    return std::all_of(row(y), row(y + 1), [](std::uint32_t pixel) { return pixel == 0; });
  };
  // Right and bottom are one past the last pixel. Left and right start crossed over, so that the
  // first row with something in it sets both.
  Box box{.left = width, .top = 0, .right = 0, .bottom = height};
  while (box.top < height && clearRow(box.top)) {
    ++box.top;
  }
  while (box.bottom > box.top && clearRow(box.bottom - 1)) {
    --box.bottom;
  }
  for (int y = box.top; y < box.bottom; ++y) {
    const auto first =
        std::find_if(row(y), row(y + 1), [](std::uint32_t pixel) { return pixel != 0; });
    const auto last =
        std::find_if(std::make_reverse_iterator(row(y + 1)), std::make_reverse_iterator(row(y)),
                     [](std::uint32_t pixel) { return pixel != 0; });
    // With pixels at columns 2 and 5 the row gives left 2 and right 6. A clear row in between
    // gives `width` and 0, which change nothing.
    box.left = std::min(box.left, static_cast<int>(first - row(y)));
    box.right = std::max(box.right, static_cast<int>(last.base() - row(y)));
  }
  // Left would still be `width` here, so an all-clear picture returns the zero box instead.
  if (box.top >= box.bottom) {
    return {};
  }
  return box;
}
