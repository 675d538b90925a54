#pragma once

#include <memory>

// Loading the GL driver is the longest step of the start: without a graphics card it brings a
// compiler, whose libraries take tens of milliseconds to map and link. While this is held, a
// thread of its own loads the driver on a display connection of its own, as SDL reaches the
// display; SDL's GL then finds it loaded. Only for X11, which SDL picks first where there is a
// display; elsewhere nothing is done, and nothing fails either way: SDL loads what is missing.
class GlDriverPreload {
 public:
  GlDriverPreload();
  // Waits for the thread, then lets go of its connection: the driver stays loaded for as long
  // as the window's GL uses it, so this is released once the window is open.
  ~GlDriverPreload();
  GlDriverPreload(const GlDriverPreload&) = delete;
  GlDriverPreload& operator=(const GlDriverPreload&) = delete;

  // Whether the driver was loaded, once the thread is done; for tests.
  bool Loaded();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
