#include "platform/render/gl_driver_preload.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdlib>
#include <string_view>
#include <thread>

namespace {

// What SDL's video will be: the one named by the environment or a hint, else X11 where there is
// an X display.
bool UsesX11() {
  const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (named == nullptr || std::string_view(named) == "x11") &&
         std::getenv("DISPLAY") != nullptr;
}

// The GLX function that makes the driver set up the display's screens, as the window's GL will.
using GetFbConfigs = void* (*)(Display*, int screen, int* count);

}  // namespace

struct GlDriverPreload::State {
  std::thread thread;
  Display* display = nullptr;
  void* library = nullptr;
  bool loaded = false;

  void Load() {
    display = XOpenDisplay(nullptr);
    if (display == nullptr) {
      return;
    }
    library = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      return;
    }
    const auto getFbConfigs = reinterpret_cast<GetFbConfigs>(dlsym(library, "glXGetFBConfigs"));
    if (getFbConfigs == nullptr) {
      return;
    }
    int count = 0;
    if (void* configs = getFbConfigs(display, DefaultScreen(display), &count)) {
      XFree(configs);
      loaded = count > 0;
    }
  }
};

GlDriverPreload::GlDriverPreload() : state_(std::make_unique<State>()) {
  // Two connections on two threads: Xlib must know before either opens.
  if (UsesX11() && XInitThreads() != 0) {
    state_->thread = std::thread([state = state_.get()] { state->Load(); });
  }
}

GlDriverPreload::~GlDriverPreload() {
  if (state_->thread.joinable()) {
    state_->thread.join();
  }
  if (state_->display != nullptr) {
    XCloseDisplay(state_->display);
  }
  if (state_->library != nullptr) {
    dlclose(state_->library);
  }
}

bool GlDriverPreload::Loaded() {
  if (state_->thread.joinable()) {
    state_->thread.join();
  }
  return state_->loaded;
}
