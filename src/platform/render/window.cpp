#include "platform/render/window.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/core.h>

#include "platform/engine/engine.h"
#include "platform/engine/frame_costs.h"
#include "platform/engine/start_refusal.h"
#include "platform/render/blending.h"
#include "platform/render/painter.h"
#include "platform/render/rasteriser.h"
#include "platform/render/refusal_window.h"

namespace {

constexpr int kMouseFinger = -1;

[[noreturn]] void Fail(const char* textKey, std::string_view sentence) {
  throw StartRefusal(textKey, fmt::format("{} ({}).", sentence, SDL_GetError()));
}

bool IsUnseen(std::string_view videoDriver) {
  return videoDriver == "offscreen" || videoDriver == "dummy";
}

}  // namespace

Window::Video::Video(Kind kind) {
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Fail("start.no_display", "There is no display to open a window on");
  }
  // Left to itself, SDL falls back on drawing where nobody can see it.
  if (IsUnseen(SDL_GetCurrentVideoDriver()) && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw StartRefusal("start.no_display", "There is no display to open a window on.");
  }
}

Window::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {

int FirstHeight(Window::Kind kind) {
  constexpr int kRoomForTitleBar = 60;
  SDL_Rect display{};
  const bool limited =
      kind == Window::Kind::Visible && SDL_GetDisplayUsableBounds(0, &display) == 0;
  return limited ? std::min(Window::kDefaultHeight, display.h - kRoomForTitleBar)
                 : Window::kDefaultHeight;
}

// Asked of the renderer's OpenGL context, which is current once the renderer is made.
std::string StringOfContext(GLenum which) {
  using GetString = const GLubyte*(APIENTRYP)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString != nullptr ? getString(which) : nullptr;
  return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

// Mesa's rasterisers on the CPU, zink over lavapipe among them: a virtual display may return their
// swaps on a timer's ticks, which are no refreshes to follow.
bool IsSoftwareRasteriser(std::string_view renderer) {
  constexpr std::array kNames = {"llvmpipe", "softpipe", "lavapipe", "Software Rasterizer"};
  return std::ranges::any_of(kNames, [renderer](const char* name) {
    return renderer.find(name) != std::string_view::npos;
  });
}

float ScaleToFit(Vec2 size) {
  return std::min(size.x / kCanvasSize.x, size.y / kCanvasSize.y);
}

// The pictures that a scene shows as it starts: those of its objects that start active.
void ListShown(const Blueprint& element, std::vector<std::string>& names) {
  if (const std::string* active = element.Find("active"); active != nullptr && *active == "false") {
    return;
  }
  if (const std::string* sprite = element.Find("sprite")) {
    names.push_back(*sprite);
  }
  for (const Blueprint& child : element.children) {
    ListShown(child, names);
  }
}

// Keeps the GL driver at most one frame behind. A software rasteriser left to run behind queues
// frame after frame (each holding its own memory), and a texture update then waits for all of
// them to be drawn. Without fences, each frame waits until it is drawn itself. GL's entry points
// are looked up by name whether or not the driver has them, so only a context that offers fences
// looks up theirs.
class FramesInFlight {
 public:
  explicit FramesInFlight(bool fences)
      : fence_(fences ? Function<PFNGLFENCESYNCPROC>("glFenceSync") : nullptr),
        wait_(fences ? Function<PFNGLCLIENTWAITSYNCPROC>("glClientWaitSync") : nullptr),
        delete_(fences ? Function<PFNGLDELETESYNCPROC>("glDeleteSync") : nullptr),
        flush_(Function<Call>("glFlush")),
        finish_(Function<Call>("glFinish")) {}
  FramesInFlight(const FramesInFlight&) = delete;
  FramesInFlight& operator=(const FramesInFlight&) = delete;
  ~FramesInFlight() { Forget(); }

  // Starts the rasteriser on what has been handed to GL, so that it draws while the game goes on.
  void Start() {
    if (flush_ != nullptr) {
      flush_();
    }
  }

  // After a frame's presentation: waits until the frame before it is drawn.
  void Pace() {
    if (fence_ == nullptr || wait_ == nullptr || delete_ == nullptr) {
      if (finish_ != nullptr) {
        finish_();
      }
      return;
    }
    if (previous_ != nullptr) {
      constexpr GLuint64 kPatience = 2'000'000'000;
      wait_(previous_, GL_SYNC_FLUSH_COMMANDS_BIT, kPatience);
      Forget();
    }
    previous_ = fence_(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (flush_ != nullptr) {
      flush_();
    }
  }

 private:
  using Call = void(APIENTRYP)();

  template <class Pointer>
  static Pointer Function(const char* name) {
    return reinterpret_cast<Pointer>(SDL_GL_GetProcAddress(name));
  }

  void Forget() {
    if (previous_ != nullptr) {
      delete_(previous_);
      previous_ = nullptr;
    }
  }

  PFNGLFENCESYNCPROC fence_;
  PFNGLCLIENTWAITSYNCPROC wait_;
  PFNGLDELETESYNCPROC delete_;
  Call flush_;
  Call finish_;
  GLsync previous_ = nullptr;
};

}  // namespace

struct Window::State {
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr,
                                                                         SDL_DestroyRenderer};
  // Made once the renderer is, and held for the window's life.
  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<Painter> painter;
  std::unique_ptr<FramesInFlight> frames;
  // The scene read ahead, and the pictures that it names.
  const Blueprint* coming = nullptr;
  std::vector<std::pair<const std::string*, bool>> foreseen;
  std::size_t nextForeseen = 0;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const DrawList* drawn = nullptr;
  std::string graphicsDevice;
  std::int64_t framesShown = 0;
  std::chrono::steady_clock::time_point lastShown;
  float lastFrameSeconds = 0;

  explicit State(Kind kind) : video(kind) {}

  Vec2 WindowSize() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
  }

  glm::ivec2 PixelSize() const {
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
  }

  Vec2 ToCanvas(Vec2 inWindow) const {
    return (inWindow - WindowSize() * 0.5f) * Vec2(1, -1) / ScaleToFit(WindowSize());
  }

  std::optional<InputEvent> Translate(const SDL_Event& event) const {
    using enum InputEvent::Kind;
    const auto mouse = [&](InputEvent::Kind kind, int x, int y) {
      return InputEvent{kind, kMouseFinger, ToCanvas({x, y})};
    };
    const auto finger = [&](InputEvent::Kind kind) {
      return InputEvent{kind, static_cast<int>(event.tfinger.fingerId),
                        ToCanvas(Vec2(event.tfinger.x, event.tfinger.y) * WindowSize())};
    };
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
          return std::nullopt;
        }
        return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Press : Release, event.button.x,
                     event.button.y);
      case SDL_MOUSEMOTION:
        return mouse(Move, event.motion.x, event.motion.y);
      case SDL_MOUSEWHEEL:
        return InputEvent{Wheel, kMouseFinger, ToCanvas({event.wheel.mouseX, event.wheel.mouseY}),
                          event.wheel.preciseY};
      case SDL_FINGERDOWN:
        return finger(Press);
      case SDL_FINGERMOTION:
        return finger(Move);
      case SDL_FINGERUP:
        return finger(Release);
      case SDL_KEYDOWN:
        if (event.key.repeat == 0 &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
          return InputEvent{Back};
        }
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }

  // Lists every picture that a scene names, marking those that it shows as it starts: those of
  // its objects that start active.
  void Foresee(const Blueprint& element, bool shown) {
    const std::string* active = element.Find("active");
    shown = shown && (active == nullptr || *active != "false");
    if (const std::string* sprite = element.Find("sprite")) {
      foreseen.emplace_back(sprite, shown);
    }
    for (const Blueprint& child : element.children) {
      Foresee(child, shown);
    }
  }

  // Looks the listed pictures up, so that making the scene reads no file, and asks for those
  // shown at the start, at the size that they are made in.
  void LookUpForeseen(float pixelsPerUnit, std::chrono::steady_clock::time_point until) {
    for (; nextForeseen < foreseen.size() && std::chrono::steady_clock::now() < until;
         ++nextForeseen) {
      const auto& [name, shown] = foreseen[nextForeseen];
      if (Sprite::Exists(*name) && shown && textures->HasRoom()) {
        textures->Ask(Sprite(*name), pixelsPerUnit, false);
      }
    }
  }

  // Draws quads that share a texture and a clip in one call.
  void DrawBatch(std::span<const Quad> quads, const Rect& clip, Vec2 centre, Vec2 scale) {
    vertices.clear();
    indices.clear();
    for (const Quad& quad : quads) {
      for (const int corner : {0, 1, 2, 0, 2, 3}) {
        indices.push_back(static_cast<int>(vertices.size()) + corner);
      }
      for (std::size_t corner = 0; corner < quad.corners.size(); ++corner) {
        const Vec2 pixel = centre + quad.corners[corner] * scale;
        const auto [red, green, blue, alpha] = quad.colors[corner];
        // SDL draws nothing of a batch with a point outside its texture, as rounding may put one
        // a hair past an edge.
        const Vec2 point = glm::clamp(quad.uv[corner], Vec2(0), Vec2(1));
        vertices.push_back({{pixel.x, pixel.y}, {red, green, blue, alpha}, {point.x, point.y}});
      }
    }
    const glm::ivec2 from(glm::round(centre + Vec2(clip.min.x, clip.max.y) * scale));
    const glm::ivec2 to(glm::round(centre + Vec2(clip.max.x, clip.min.y) * scale));
    const SDL_Rect area{from.x, from.y, std::max(to.x - from.x, 0), std::max(to.y - from.y, 0)};
    SDL_RenderSetClipRect(renderer.get(), &area);
    SDL_RenderGeometry(renderer.get(), quads.front().texture, vertices.data(),
                       static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  }
};

Window::Window(Kind kind, const std::string& title, Assets& assets, const std::string& firstScene)
    : state_(std::make_unique<State>(kind)) {
  const int height = FirstHeight(kind);
  const int width = height * kDefaultWidth / kDefaultHeight;
  // Opening the window and its GL takes a while, in which a thread of its own reads the first
  // scene and the pictures that it shows first.
  std::future<TextureCache::Decoded> early;
  if (!firstScene.empty()) {
    early = std::async(std::launch::async, [&assets, firstScene, width, height] {
      std::vector<std::string> names;
      ListShown(assets.content.Expand(firstScene), names);
      return TextureCache::DecodeEarly(assets.sprites, names, ScaleToFit(Vec2(width, height)));
    });
  }
  // Drawn in order, flat: a depth or stencil buffer would only be cleared and carried.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  state_->window.reset(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (state_->window) {
    SDL_SetWindowMinimumSize(state_->window.get(), kDefaultWidth / 3, kDefaultHeight / 3);
    const Uint32 pacing = kind == Kind::Visible ? SDL_RENDERER_PRESENTVSYNC : 0;
    state_->renderer.reset(
        SDL_CreateRenderer(state_->window.get(), -1, SDL_RENDERER_ACCELERATED | pacing));
  }
  if (!state_->renderer) {
    Fail("start.no_opengl", "The game needs OpenGL, which this display does not offer");
  }
  state_->graphicsDevice = StringOfContext(GL_RENDERER);
  const Rasteriser rasteriser = Rasteriser::Of(state_->graphicsDevice, StringOfContext(GL_VERSION),
                                               SDL_GL_ExtensionSupported("GL_ARB_sync"));
  state_->frames = std::make_unique<FramesInFlight>(rasteriser.fences);
  state_->textures = std::make_unique<TextureCache>(state_->renderer.get(), assets.sprites,
                                                    assets.typesetter, rasteriser.software);
  state_->painter = std::make_unique<Painter>(*state_->textures, rasteriser.software);
  if (early.valid()) {
    state_->textures->Adopt(early.get());
  }
}

Window::~Window() = default;

bool Window::AsksForPacedSwaps() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(state_->renderer.get(), &info) == 0 &&
         (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
         !IsSoftwareRasteriser(state_->graphicsDevice);
}

double Window::RefreshHint() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(state_->window.get());
  return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

// The box opens a connection to the display of its own, and fails where there is none.
void Window::ShowRefusal(const std::string& title, const std::string& message) {
  const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver != nullptr && IsUnseen(driver)) {
    return;
  }
  // The box reads its text in the character set of the user's locale, not the program's "C".
  std::setlocale(LC_CTYPE, "");
  // The box fails where the X server lacks the core fonts that it is drawn with.
  const int boxed =
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
  if (boxed != 0) {
    ShowRefusalWindow(title, message);
  }
}

void Window::PollEvents(Engine& engine) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    const bool ofWindow = event.type == SDL_WINDOWEVENT;
    if (event.type == SDL_QUIT) {
      engine.Quit();
    } else if (ofWindow && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      engine.SetPaused(true);
    } else if (ofWindow && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      engine.SetPaused(false);
    } else if (const std::optional<InputEvent> input = state_->Translate(event)) {
      engine.input.Push(*input);
    }
  }
}

bool Window::Draw(const Object& root, bool complete, float blend) {
  const glm::ivec2 pixels = state_->PixelSize();
  const float scale = ScaleToFit(pixels);
  const auto nested = [] {
    const auto& spent = FrameCosts::Spent();
    return spent[FrameCosts::Decoding] + spent[FrameCosts::Typesetting] +
           spent[FrameCosts::Uploading];
  };
  const double nestedBefore = nested();
  const auto paintStart = std::chrono::steady_clock::now();
  const DrawList& list = state_->painter->Draw(root, scale, Vec2(pixels / 2), complete, blend);
  state_->drawn = &list;
  // Painting counts only its own time, not the pictures that it had made.
  FrameCosts::Add(FrameCosts::Painting,
                  std::chrono::steady_clock::now() - paintStart -
                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                          std::chrono::duration<double, std::milli>(nested() - nestedBefore)));
  const FrameCosts::Timer timer(FrameCosts::Submitting);
  SDL_RenderSetClipRect(state_->renderer.get(), nullptr);
  // The bars beside or above the picture in a window of another shape: the menus' deepest navy.
  SDL_SetRenderDrawColor(state_->renderer.get(), 6, 11, 24, 255);
  SDL_RenderClear(state_->renderer.get());
  for (auto first = list.quads.begin(); first != list.quads.end();) {
    const auto end = std::find_if(first, list.quads.end(),
                                  [&](const Quad& quad) { return !SameBatch(quad, *first); });
    // Opaque quads overwrite what lies under them, which blending would have to read first.
    // Untextured ones blend as the renderer draws, textured ones as their texture is set to.
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    if (first->texture == nullptr) {
      SDL_SetRenderDrawBlendMode(state_->renderer.get(),
                                 first->opaque ? SDL_BLENDMODE_NONE : PremultipliedBlending());
    } else if (first->opaque) {
      SDL_GetTextureBlendMode(first->texture, &blending);
      SDL_SetTextureBlendMode(first->texture, SDL_BLENDMODE_NONE);
    }
    state_->DrawBatch({first, end}, list.clips[first->clip], pixels / 2, {scale, -scale});
    if (first->texture != nullptr && first->opaque) {
      SDL_SetTextureBlendMode(first->texture, blending);
    }
    first = end;
  }
  return !state_->painter->LeftOut();
}

void Window::Prepare(Engine& engine, std::chrono::milliseconds spare) {
  const auto spent = FrameCosts::Spent();
  const auto start = std::chrono::steady_clock::now();
  if (const Blueprint* coming = engine.ReadAhead(); coming != nullptr && coming != state_->coming) {
    state_->coming = coming;
    state_->foreseen.clear();
    state_->nextForeseen = 0;
    state_->Foresee(*coming, true);
  }
  state_->LookUpForeseen(ScaleToFit(state_->PixelSize()), start + spare);
  // Until the swap, a scene made ahead is what comes next on screen: its pictures and texts, in
  // the shown scene's language, which is the one that it takes on.
  const Object* next = engine.MadeAhead();
  state_->painter->Rehearse(next != nullptr ? *next : engine.scene.Root(), start + spare);
  FrameCosts::Restore(spent);
  FrameCosts::Add(FrameCosts::Preparing, std::chrono::steady_clock::now() - start);
}

void Window::Submit() {
  const FrameCosts::Timer timer(FrameCosts::Submitting);
  SDL_RenderFlush(state_->renderer.get());
  state_->frames->Start();
}

void Window::Present() {
  const FrameCosts::Timer timer(FrameCosts::Presenting);
  SDL_RenderPresent(state_->renderer.get());
  state_->frames->Pace();
  const auto now = std::chrono::steady_clock::now();
  if (state_->framesShown++ > 0) {
    state_->lastFrameSeconds = std::chrono::duration<float>(now - state_->lastShown).count();
  }
  state_->lastShown = now;
}

std::string Window::GraphicsDeviceName() const {
  return state_->graphicsDevice;
}

glm::ivec2 Window::PixelSize() const {
  return state_->PixelSize();
}

std::int64_t Window::FramesShown() const {
  return state_->framesShown;
}

float Window::LastFrameSeconds() const {
  return state_->lastFrameSeconds;
}

Bitmap Window::Capture() const {
  Bitmap bitmap(state_->PixelSize().x, state_->PixelSize().y);
  SDL_RenderReadPixels(state_->renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                       bitmap.pixels.data(), bitmap.width * 4);
  return bitmap;
}

const DrawList& Window::LastDrawn() const {
  static const DrawList kNothing;
  return state_->drawn != nullptr ? *state_->drawn : kNothing;
}

std::int64_t Window::TextureBytes() const {
  return state_->textures->HeldBytes();
}
