#include "driver/simulation.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "core/launch.h"
#include "platform/engine/game_time.h"
#include "platform/engine/memory.h"

namespace {

std::filesystem::path MakeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "orvalis-XXXXXX";
  if (mkdtemp(path.data()) == nullptr) {
    throw DriverFailure("cannot make a temporary folder");
  }
  return path;
}

int FramesIn(double seconds) {
  return static_cast<int>(std::lround(seconds * Time::kFramesPerSecond));
}

// Opened by the first picture, so that runs without one need no OpenGL; as in the game, the
// loading scene's pictures are read while it opens.
Window& SharedWindow() {
  static Window window(Window::Kind::Offscreen, "", Simulation::SharedAssets(),
                       Engine::FileOfScene(kFirstScene));
  return window;
}

}  // namespace

void SimulatedDisplay::Advance(double seconds) {
  sinceShown_ += seconds;
  const double interval = 1.0 / framesPerSecond;
  // A picture a hair early counts as on time, so that 60 a second keep step with the frames.
  constexpr double kSlack = 1e-9;
  while (sinceShown_ + kSlack >= interval) {
    sinceShown_ -= interval;
    lastFrameSeconds_ = framesShown_++ > 0 ? static_cast<float>(interval) : 0;
  }
}

Simulation::Simulation(std::uint32_t seed, std::filesystem::path dataFolder)
    : settings(Settings::Load({SharedAssets().content.Folder() / "settings.toml"})),
      seed_(seed),
      folder_(std::move(dataFolder)),
      ownsFolder_(folder_.empty()) {
  if (ownsFolder_) {
    folder_ = MakeTemporaryFolder();
  }
}

Simulation::~Simulation() {
  Close();
  if (ownsFolder_) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

Assets& Simulation::SharedAssets() {
  // Allocated as the game allocates, so that what runs measure of memory is the game's.
  static Assets assets = [] {
    KeepLargeBlocksApart();
    return Assets();
  }();
  return assets;
}

PreferenceStore& Simulation::Save() {
  if (!store_) {
    store_ = std::make_unique<PreferenceStore>(folder_, IntegrityKeysIn(settings));
  }
  return *store_;
}

void Simulation::StartEngine() {
  if (IsRunning()) {
    throw DriverFailure("the game is running already");
  }
  services_ = Services::Simulated(settings, folder_, world);
  engine_ = std::make_unique<Engine>(Engine::Parts{.assets = SharedAssets(),
                                                   .settings = settings,
                                                   .store = Save(),
                                                   .services = *services_,
                                                   .display = display,
                                                   .seed = seed_++,
                                                   .loadsInBackground = loadsInBackground,
                                                   .makesAheadFor = makesAheadFor});
}

void Simulation::Start() {
  constexpr double kLongestLoad = 30;
  StartEngine();
  engine_->LoadScene(kFirstScene);
  if (!RunUntil([this] { return engine_->SceneName() == kMainScene; }, kLongestLoad)) {
    throw DriverFailure("the main scene did not start");
  }
  // The start-ups, and the first answers of the services that they ask.
  constexpr int kFramesToSettle = 12;
  Step(kFramesToSettle);
}

void Simulation::Quit() {
  if (IsRunning()) {
    engine_->ShutDown();
  }
  Close();
}

void Simulation::Kill() {
  if (IsRunning()) {
    store_->Abandon();
  }
  Close();
}

void Simulation::Close() {
  engine_.reset();
  services_.reset();
  store_.reset();
}

// A game that asks to quit ends there, as the window's loop would end it.
void Simulation::Step(int frames) {
  for (int frame = 0; frame < frames && IsRunning(); ++frame) {
    world.Advance(1.0 / Time::kFramesPerSecond);
    display.Advance(1.0 / Time::kFramesPerSecond);
    if (!engine_->IsPaused()) {
      engine_->Step();
    }
    if (engine_->IsQuitting()) {
      Quit();
      return;
    }
    if (drawsEveryStep) {
      Draw();
    }
  }
}

void Simulation::Wait(double seconds) {
  Step(FramesIn(seconds));
}

bool Simulation::RunUntil(const std::function<bool()>& condition, double seconds) {
  for (int frames = FramesIn(seconds); frames > 0 && IsRunning() && !condition(); --frames) {
    Step();
  }
  return IsRunning() && condition();
}

void Simulation::Press(Vec2 point) {
  finger_ = point;
  engine_->input.Push({.kind = InputEvent::Kind::Press, .position = point});
}

void Simulation::MoveTo(Vec2 point) {
  finger_ = point;
  engine_->input.Push({.kind = InputEvent::Kind::Move, .position = point});
}

void Simulation::Release() {
  engine_->input.Push({.kind = InputEvent::Kind::Release, .position = finger_});
}

void Simulation::TapAt(Vec2 point) {
  // Long enough for a service that the tap asked to have answered.
  constexpr int kFramesOfTap = 6;
  Press(point);
  Release();
  Step(kFramesOfTap);
}

void Simulation::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  Step();
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    MoveTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  Release();
  Step();
}

void Simulation::Back() {
  engine_->input.Push({.kind = InputEvent::Kind::Back});
  Step(2);
}

bool Simulation::Draw(Bitmap* shown) {
  const bool whole = SharedWindow().Draw(engine_->scene.Root(), false);
  if (shown != nullptr) {
    *shown = SharedWindow().Capture();
  }
  SharedWindow().Present();
  Prepare();
  return whole;
}

void Simulation::Prepare() {
  // As the game does with the time that a frame has to spare.
  constexpr auto kSpare = std::chrono::milliseconds(6);
  SharedWindow().Prepare(*engine_, kSpare);
}

void Simulation::Screenshot(const std::filesystem::path& png) {
  Capture().Save(png);
}

const Window& Simulation::Screen() {
  return SharedWindow();
}

Bitmap Simulation::Capture(float blend) {
  SharedWindow().Draw(engine_->scene.Root(), true, blend);
  return SharedWindow().Capture();
}
