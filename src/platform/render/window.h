#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/bitmap.h"
#include "platform/render/display.h"

class Engine;
class Object;
struct Assets;
struct DrawList;

// The game's window: shows the 9:16 view as large as fits, and turns what the player does into
// the engine's input.
class Window final : public Display {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  enum class Kind { Visible, Offscreen };

  // SDL's video, for as long as one is held: the window holds one, and a caller may reach the
  // display ahead of the window while it does other things. Throws StartRefusal without a display.
  class Video {
   public:
    explicit Video(Kind kind);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  // Throws StartRefusal without a display or OpenGL. The pictures that `firstScene` (a content
  // file) shows first are read while the window opens.
  Window(Kind kind, const std::string& title, Assets& assets, const std::string& firstScene = {});
  ~Window() override;

  // Whether the swap was asked to wait for the display's refresh, on a GPU, and the rate that the
  // display says it has (0 where it says nothing).
  bool AsksForPacedSwaps() const;
  double RefreshHint() const;

  // Shows why the game cannot start in the system's box, or where that cannot be shown in a window
  // of the game's own, and waits until it is closed; nothing where there is no display for it, as
  // with the offscreen driver.
  static void ShowRefusal(const std::string& title, const std::string& message);

  // Passes on what has happened: input, loss of focus, and requests to quit.
  void PollEvents(Engine& engine);

  // A frame that is not `complete` spends a bounded time on new pictures and leaves the rest to
  // the next frames, so that what first appears on screen does not stall the game. Returns
  // whether the frame was drawn whole, with every picture it shows.
  // `blend` draws the play field that far between the last two steps.
  bool Draw(const Object& root, bool complete, float blend = 1);
  // Sets the rasteriser to work on the frame drawn, while the game does other things; pictures
  // made meanwhile go to textures that the frame does not draw from. Present shows the frame, and
  // submits it first if that has not been done.
  void Submit();
  void Present();

  // Spends up to `spare` on pictures that the engine will need: those of parts of the scene not
  // shown yet, and those that the scene read ahead shows first.
  void Prepare(Engine& engine, std::chrono::milliseconds spare);

  std::string GraphicsDeviceName() const override;
  glm::ivec2 PixelSize() const override;
  std::int64_t FramesShown() const override;
  float LastFrameSeconds() const override;

  // What Draw has drawn, before it is presented.
  Bitmap Capture() const;

  // For measuring: the quads of the last frame drawn, and the bytes that textures hold.
  const DrawList& LastDrawn() const;
  std::int64_t TextureBytes() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
