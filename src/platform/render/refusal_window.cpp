/*
 * Draws a message and an OK button into bitmaps in memory, copies them to an SDL window's surface
 * and blocks until the user dismisses it. The text is set first, because the panel, the button and
 * the window's height all follow from how tall the message comes out. The picture is then painted
 * twice, with the button up and down, and the event loop only chooses which of the two to show.
 * Pixels are 32-bit ARGB, with alpha in the top byte.
 */
#include "platform/render/refusal_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/render/bitmap.h"
#include "platform/render/typesetter.h"

namespace {

// The type is set at half the canvas's scale, as in a window of 720 pixels across.
constexpr float kPixelsPerUnit = 0.5f;
constexpr int kWidth = 640;
constexpr int kPadding = 28;
constexpr SDL_Rect kButtonSize{0, 0, 160, 60};

constexpr std::uint32_t kNavy = 0xFF060B18;
constexpr std::uint32_t kPanel = 0xFF13264A;
constexpr std::uint32_t kPanelEdge = 0xFF2E4C82;
constexpr std::uint32_t kGoldTop = 0xFFF3C64A;
constexpr std::uint32_t kGoldBottom = 0xFFC98A1C;
constexpr std::uint32_t kGoldEdge = 0xFF7A4E0C;

std::uint32_t Channel(std::uint32_t pixel, int shift) {
  return (pixel >> shift) & 0xFFU;
}

// A `share` of 0 gives `from` and 1 gives `to`; halfway between blues of 74 and 24 lies 49. Alpha
// is not mixed but set to opaque, which Lay relies on for its canvas.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, float share) {
  std::uint32_t mixed = 0xFF000000U;
  for (const int shift : {0, 8, 16}) {
    const float value = static_cast<float>(Channel(from, shift)) * (1 - share) +
                        static_cast<float>(Channel(to, shift)) * share;
    mixed |= static_cast<std::uint32_t>(std::lround(value)) << shift;
  }
  return mixed;
}

void Fill(Bitmap& canvas, const SDL_Rect& area, std::uint32_t top, std::uint32_t bottom) {
  for (int y = std::max(area.y, 0); y < std::min(area.y + area.h, canvas.height); ++y) {
    // Measured from the area's own top and not from the clipped one, so an area cut off by the
    // canvas keeps its colours in place. The first row is exactly `top` and the last exactly
    // `bottom`; a single row would divide by zero and takes `top`.
    const float share = area.h > 1 ? static_cast<float>(y - area.y) / (area.h - 1) : 0;
    const std::uint32_t colour = Mix(top, bottom, share);
    // Both ends are clamped, so an area wholly to one side of the canvas gives a run of no pixels.
    const int left = std::clamp(area.x, 0, canvas.width);
    const int right = std::clamp(area.x + area.w, 0, canvas.width);
    std::fill_n(canvas.pixels.begin() + y * canvas.width + left, right - left, colour);
  }
}

// A bevel: a frame of `edge` around a fill that runs from `top` to `bottom`.
void Panel(Bitmap& canvas, const SDL_Rect& area, std::uint32_t edge, std::uint32_t top,
           std::uint32_t bottom) {
  constexpr int kEdge = 3;
  Fill(canvas, area, edge, edge);
  Fill(canvas, {area.x + kEdge, area.y + kEdge, area.w - 2 * kEdge, area.h - 2 * kEdge}, top,
       bottom);
}

// Lays premultiplied `picture` over the opaque canvas with its top left at `x`, `y`.
void Lay(Bitmap& canvas, const Bitmap& picture, int x, int y) {
  for (int row = 0; row < picture.height; ++row) {
    for (int column = 0; column < picture.width; ++column) {
      const int cx = x + column;
      const int cy = y + row;
      if (cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height) {
        continue;
      }
      const std::uint32_t over = picture.pixels[row * picture.width + column];
      std::uint32_t& under = canvas.pixels[cy * canvas.width + cx];
      // What the picture's alpha lets through. Adding 127 before dividing by 255 rounds to the
      // nearest: an alpha of 128 over a channel of 200 leaves 25400 / 255, which comes to 100
      // where plain division would give 99.
      const std::uint32_t left = 255 - Channel(over, 24);
      std::uint32_t laid = 0xFF000000U;
      for (const int shift : {0, 8, 16}) {
        const std::uint32_t value =
            Channel(over, shift) + (Channel(under, shift) * left + 127) / 255;
        // The cap keeps a sum above 255 from spilling into the next channel's bits.
        laid |= std::min<std::uint32_t>(value, 255) << shift;
      }
      under = laid;
    }
  }
}

// Measures are in window pixels, from the window's top left.
struct Layout {
  Bitmap words;
  Bitmap ok;
  Bitmap okPressed;
  SDL_Rect panel{};
  SDL_Rect button{};
  int height = 0;
};

Layout SetOut(const std::string& message) {
  Typesetter typesetter;
  Layout layout;
  // The panel is inset by one padding on each side and its text by another: 640 - 4 * 28 leaves
  // 528 pixels, which are 1056 of the canvas units that the typesetter takes.
  const float innerWidth = static_cast<float>(kWidth - 4 * kPadding) / kPixelsPerUnit;
  TextBlock words{.text = message,
                  .box = {innerWidth, 0},
                  .fontSize = 40,
                  .nominalSize = 40,
                  .align = TextAlign::Left,
                  .wrap = true,
                  .literal = true};
  layout.words = typesetter.Draw(words, kPixelsPerUnit);
  TextBlock ok{.text = "OK", .fontSize = 56, .nominalSize = 56, .outline = 4};
  layout.ok = typesetter.Draw(ok, kPixelsPerUnit);
  // Stacked from the top down, each from the one before. Words 100 pixels high make a panel of 156
  // that ends at 184, a button at 212 and a window 300 high.
  layout.panel = {kPadding, kPadding, kWidth - 2 * kPadding, layout.words.height + 2 * kPadding};
  layout.button = kButtonSize;
  layout.button.x = (kWidth - layout.button.w) / 2;
  layout.button.y = layout.panel.y + layout.panel.h + kPadding;
  layout.height = layout.button.y + layout.button.h + kPadding;
  return layout;
}

// The button dips while it is pressed, as the game's buttons do.
Bitmap Picture(const Layout& layout, bool pressed) {
  Bitmap canvas(kWidth, layout.height);
  Fill(canvas, {0, 0, canvas.width, canvas.height}, kNavy, kNavy);
  Panel(canvas, layout.panel, kPanelEdge, kPanel, kNavy);
  Lay(canvas, layout.words, layout.panel.x + kPadding, layout.panel.y + kPadding);
  SDL_Rect button = layout.button;
  if (pressed) {
    // Only this copy moves. Clicks are tested against `layout.button`, so the area that counts
    // stays put while the button dips.
    button.y += 3;
  }
  Panel(canvas, button, kGoldEdge, pressed ? kGoldBottom : kGoldTop,
        pressed ? kGoldTop : kGoldBottom);
  Lay(canvas, layout.ok, button.x + (button.w - layout.ok.width) / 2,
      button.y + (button.h - layout.ok.height) / 2);
  return canvas;
}

// The SDL surface made here borrows the pixels of `picture` without copying them, so the bitmap
// has to outlive it; as a parameter it does. The window's surface is asked for at every call,
// since SDL may replace it when the window changes.
void Show(SDL_Window* window, Bitmap picture) {
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const Surface drawn(
      SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                         picture.width * 4, SDL_PIXELFORMAT_ARGB8888),
      SDL_FreeSurface);
  if (shown != nullptr && drawn) {
    SDL_BlitSurface(drawn.get(), nullptr, shown, nullptr);
    SDL_UpdateWindowSurface(window);
  }
}

// The right and bottom edges are outside: a button 160 wide at 240 takes x from 240 to 399.
bool Inside(const SDL_Rect& area, int x, int y) {
  const SDL_Point point{x, y};
  return SDL_PointInRect(&point, &area) == SDL_TRUE;
}

// Under these drivers nobody could see the window or press OK, and waiting for it would not end.
bool IsUnseen(std::string_view videoDriver) {
  return videoDriver == "offscreen" || videoDriver == "dummy";
}

bool IsClosingKey(SDL_Keycode key) {
  return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
}

// Until OK is pressed and let go on it, a closing key is pressed and let go, or the window is
// closed. A key or button let go that was pressed before the window opened does not count.
void WaitForClosing(SDL_Window* window, const Layout& layout) {
  const Bitmap standing = Picture(layout, false);
  const Bitmap pressed = Picture(layout, true);
  bool holding = false;
  SDL_Keycode heldKey = SDLK_UNKNOWN;
  Show(window, standing);
  for (SDL_Event event; SDL_WaitEvent(&event) != 0;) {
    if (event.type == SDL_QUIT ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
      return;
    }
    if (event.type == SDL_KEYDOWN && IsClosingKey(event.key.keysym.sym)) {
      // The latest closing key takes over: with Return held and then Space pressed, letting go of
      // Return does nothing and letting go of Space closes.
      heldKey = event.key.keysym.sym;
    } else if (event.type == SDL_KEYUP && event.key.keysym.sym == heldKey) {
      return;
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
      holding = Inside(layout.button, event.button.x, event.button.y);
      Show(window, holding ? pressed : standing);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
      // The hold ends wherever the button is let go, so a press dragged off OK is dropped and the
      // button is drawn standing again.
      if (std::exchange(holding, false) && Inside(layout.button, event.button.x, event.button.y)) {
        return;
      }
      Show(window, standing);
    } else if (event.type == SDL_WINDOWEVENT) {
      // Painted again on any other window event, as the window may have been uncovered and lost
      // what it showed.
      Show(window, holding ? pressed : standing);
    }
  }
}

}  // namespace

// SDL counts the starts of a subsystem, so each successful start needs its one quit, on every
// path. The window lives in the inner block so that it is destroyed before that quit.
bool ShowRefusalWindow(const std::string& title, const std::string& message) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return false;
  }
  bool shown = false;
  if (!IsUnseen(SDL_GetCurrentVideoDriver())) {
    const Layout layout = SetOut(message);
    using Window = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
    const Window window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, kWidth, layout.height, 0),
                        SDL_DestroyWindow);
    if (window) {
      WaitForClosing(window.get(), layout);
      shown = true;
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return shown;
}
