// Loading the GL driver ahead of the window: where SDL would not reach an X display, or none
// answers, nothing is loaded and nothing fails.

#include "platform/render/gl_driver_preload.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

void SetOrUnset(const char* name, const char* value) {
  if (value != nullptr) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

TEST(GlDriverPreload, WithoutAnXDisplayToReachLoadsNothing) {
  struct Case {
    const char* videoDriver;
    const char* display;
  };
  const Case cases[] = {{"offscreen", ":0"},
                        {"wayland", ":0"},
                        {nullptr, nullptr},
                        {nullptr, ":99999"},
                        {"x11", ":99999"}};
  for (const Case& each : cases) {
    SCOPED_TRACE(::testing::Message() << (each.videoDriver ? each.videoDriver : "(any driver)")
                                      << " on " << (each.display ? each.display : "(no display)"));
    SetOrUnset("SDL_VIDEODRIVER", each.videoDriver);
    SetOrUnset("DISPLAY", each.display);
    GlDriverPreload preload;
    EXPECT_FALSE(preload.Loaded());
  }
}

}  // namespace
