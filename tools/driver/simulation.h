#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/render/display.h"
#include "platform/render/window.h"
#include "platform/services/services.h"
#include "platform/services/simulated_world.h"
#include "platform/store/preference_store.h"
#include "platform/store/settings.h"

// Something that a script or a test asked for and did not get.
class DriverFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The screen of a simulated run. It names a graphics device of its own, has the size of the
// driver's pictures, and shows pictures at a steady rate that a test may choose, whether or not
// the driver draws them.
class SimulatedDisplay final : public Display {
 public:
  std::string graphicsDevice = "Simulated graphics";
  glm::ivec2 pixelSize{Window::kDefaultWidth, Window::kDefaultHeight};
  float framesPerSecond = Time::kFramesPerSecond;

  // Lets real time pass, showing the pictures that fall in it.
  void Advance(double seconds);

  std::string GraphicsDeviceName() const override { return graphicsDevice; }
  glm::ivec2 PixelSize() const override { return pixelSize; }
  std::int64_t FramesShown() const override { return framesShown_; }
  float LastFrameSeconds() const override { return lastFrameSeconds_; }

 private:
  double sinceShown_ = 0;
  std::int64_t framesShown_ = 0;
  float lastFrameSeconds_ = 0;
};

// The real game without a window, on a simulated clock and simulated services, stepped as fast as
// it will go. It outlives restarts of the game, as the device would.
class Simulation {
 public:
  // Without a folder, the save is an empty one that is removed afterwards.
  explicit Simulation(std::uint32_t seed = 1, std::filesystem::path dataFolder = {});
  ~Simulation();

  // Read once for the whole process.
  static Assets& SharedAssets();

  // The save, whether or not the game is running.
  PreferenceStore& Save();
  const std::filesystem::path& DataFolder() const { return folder_; }

  bool IsRunning() const { return engine_ != nullptr; }
  std::uint32_t Seed() const { return seed_; }
  Engine& Game() const { return *engine_; }

  // An engine with no scene.
  void StartEngine();

  // Launches, and runs until the main scene has started.
  void Start();
  void Quit();
  void Kill();

  void Step(int frames = 1);
  void Wait(double seconds);

  // Whether the condition came true within the time.
  bool RunUntil(const std::function<bool()>& condition, double seconds);

  // One finger, in canvas units. Each takes effect in the next step.
  void Press(Vec2 point);
  void MoveTo(Vec2 point);
  void Release();

  // These run the frames that they need.
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to, double seconds);
  void Back();

  // Returns whether the frame was drawn whole; if asked, gives back what it shows.
  bool Draw(Bitmap* shown = nullptr);
  // What the game does with the time that a frame has to spare, for a frame not drawn.
  void Prepare();
  void Screenshot(const std::filesystem::path& png);
  // A frame drawn whole, with every picture that it shows; `blend` of the way between the last
  // two steps, for steps that kept where things were before them.
  Bitmap Capture(float blend = 1);
  // The window that every simulation draws into, for measuring what it drew.
  static const Window& Screen();

  SimulatedWorld world;
  SimulatedDisplay display;
  Settings settings;

  // On, every step is drawn, as the game draws every frame: for measuring what a player sees.
  bool drawsEveryStep = false;

  // How long of each frame the engine makes a scene read ahead (see Engine::Parts): a piece or
  // two a frame, so that runs make the main scene in slices as the game does, and finish it in
  // the frame that swaps to it.
  std::chrono::microseconds makesAheadFor{1};

  // On, a scene is read ahead on a thread of its own, as in the game; the frames at which it is
  // ready then vary from run to run.
  bool loadsInBackground = false;

 private:
  void Close();

  std::uint32_t seed_;
  std::filesystem::path folder_;
  bool ownsFolder_;
  std::unique_ptr<PreferenceStore> store_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Engine> engine_;
  Vec2 finger_{0};
};
