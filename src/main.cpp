#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <future>
#include <optional>
#include <random>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "core/launch.h"
#include "platform/audio/deferred_audio_device.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_costs.h"
#include "platform/engine/frame_pacer.h"
#include "platform/engine/game_time.h"
#include "platform/engine/memory.h"
#include "platform/engine/options.h"
#include "platform/engine/start_refusal.h"
#include "platform/render/gl_driver_preload.h"
#include "platform/render/window.h"
#include "platform/services/services.h"
#include "platform/store/folders.h"
#include "platform/store/preference_store.h"
#include "platform/store/settings.h"
#include "settings/refusal_text.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// A mistake in a settings file refuses the start before anything opens.
Settings LoadSettings(const Assets& assets, const LaunchOptions& options) {
  std::vector files{assets.content.Folder() / "settings.toml"};
  if (const auto own = UserConfigFolder() / "settings.toml"; std::filesystem::exists(own)) {
    files.push_back(own);
  }
  if (!options.settingsFile.empty()) {
    files.push_back(options.settingsFile);
  }
  try {
    Settings settings = Settings::Load(files);
    settings.NonEmptyList(kIntegrityKeysSetting);
    return settings;
  } catch (const std::runtime_error& mistake) {
    throw StartRefusal("start.settings", mistake.what());
  }
}

// What `--timings` reports: the first frame, the main scene read and shown, and each frame whose
// work took longer than a frame may at 30 a second.
class FrameTimings {
 public:
  explicit FrameTimings(bool on) : on_(on) {}

  void Frame(const Engine& engine, SteadyClock::time_point workStart) {
    if (!on_) {
      return;
    }
    const SteadyClock::time_point now = SteadyClock::now();
    if (frames_++ == 0) {
      Print("first frame", now);
    }
    // The main scene is read behind the loading scene, which then holds it back a while.
    if (!engine.IsPreloaded()) {
      reading_ = true;
    } else if (reading_) {
      reading_ = false;
      Print("main scene read", now);
    }
    if (!madeAhead_ && engine.IsMadeAhead()) {
      madeAhead_ = true;
      Print("main scene made", now);
    }
    const double milliseconds = Milliseconds(now - workStart);
    if (!mainSceneShown_ && engine.SceneName() == kMainScene) {
      mainSceneShown_ = true;
      Print("main scene", now);
      fmt::print(stderr, "the frame that swapped the scenes: {:.1f} ms ({})\n", milliseconds,
                 FrameCosts::Describe());
    }
    slowest_ = std::max(slowest_, milliseconds);
    if (milliseconds > kSlowFrameMilliseconds && frames_ > 1) {
      ++slowFrames_;
      fmt::print(stderr, "slow frame {}: {:.1f} ms in {} ({})\n", frames_, milliseconds,
                 engine.SceneName(), FrameCosts::Describe());
    }
    FrameCosts::Reset();
  }

  // Once the loop knows whether the display paces its swaps.
  void Pacing(const FramePacer& pacer) {
    if (!on_ || pacingTold_ || pacer.CurrentMode() == FramePacer::Mode::Trying) {
      return;
    }
    pacingTold_ = true;
    if (pacer.CurrentMode() == FramePacer::Mode::Paced) {
      fmt::print(stderr, "the display paces the swaps: {:.2f} Hz\n",
                 1 / std::chrono::duration<double>(pacer.Refresh()).count());
    } else {
      fmt::print(stderr, "the swaps are not paced: the game keeps its own clock\n");
    }
  }

  ~FrameTimings() {
    if (on_) {
      fmt::print(stderr, "{} frames, {} slow after the first, the slowest {:.1f} ms\n", frames_,
                 slowFrames_, slowest_);
    }
  }
  FrameTimings(const FrameTimings&) = delete;
  FrameTimings& operator=(const FrameTimings&) = delete;

 private:
  static constexpr double kSlowFrameMilliseconds = 33;

  static double Milliseconds(SteadyClock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
  }

  void Print(const char* what, SteadyClock::time_point now) const {
    fmt::print(stderr, "{} after {:.0f} ms\n", what, Milliseconds(now - launched_));
  }

  bool on_;
  SteadyClock::time_point launched_ = SteadyClock::now();
  long frames_ = 0;
  long slowFrames_ = 0;
  double slowest_ = 0;
  bool reading_ = false;
  bool madeAhead_ = false;
  bool mainSceneShown_ = false;
  bool pacingTold_ = false;
};

// A frame of the real game, as the pacer orders it: the window's input, the engine's steps, and
// the window's picture. A frame that has swapped scenes leaves the new one's first picture to the
// frame after the next, and the old picture stays up two frames longer: the next frame starts the
// new scene, whose parts then set their texts, and lays those out in the time that it has to
// spare. Then the old picture stays up until the new scene is drawn whole, for a few frames at
// most, so that no half-made screen flashes by.
class GameFrame final : public FrameWork {
 public:
  GameFrame(Engine& engine, Window& window) : engine_(engine), window_(window) {}

  bool DrawnOnce() const { return drawnOnce_; }

  Clock::time_point Now() override { return Clock::now(); }
  void SleepUntil(Clock::time_point until) override { std::this_thread::sleep_until(until); }

  void PollInput() override {
    window_.PollEvents(engine_);
    scenesLoaded_ = engine_.ScenesLoaded();
    stepped_ = true;
  }

  void Step(bool blended) override {
    if (!engine_.IsPaused()) {
      engine_.Step(blended);
    }
  }

  bool Draw(float blend) override {
    preparingEnds_.reset();
    if (std::exchange(stepped_, false) && engine_.ScenesLoaded() != scenesLoaded_ &&
        scenesLoaded_ != 0) {
      framesUndrawn_ = 2;
      framesHeldForWhole_ = kMostFramesHeldForWhole;
    }
    if (framesUndrawn_ > 0) {
      --framesUndrawn_;
      return false;
    }
    // The first picture is drawn whole: there is nothing on screen before it to stand in. A
    // paused game draws where it stands.
    const bool first = !std::exchange(drawnOnce_, true);
    const bool whole = window_.Draw(engine_.scene.Root(), first, engine_.IsPaused() ? 1.0f : blend);
    if (whole || framesHeldForWhole_ == 0) {
      framesHeldForWhole_ = 0;
      return true;
    }
    --framesHeldForWhole_;
    return false;
  }

  void Submit() override { window_.Submit(); }

  // What is left of the frame, less a margin for the wake-up, makes pictures for later: first
  // while the rasteriser draws the frame, then after it is shown.
  void Prepare(Clock::time_point until) override {
    constexpr auto kMostSpare = std::chrono::milliseconds(8);
    const Clock::time_point start = Clock::now();
    preparingEnds_ = std::min(preparingEnds_.value_or(start + kMostSpare), until);
    const auto spare =
        std::chrono::duration_cast<std::chrono::milliseconds>(*preparingEnds_ - start);
    if (spare.count() > 0) {
      window_.Prepare(engine_, spare);
    }
  }

  void Present() override { window_.Present(); }

 private:
  // A quarter of a second: the pictures left to later frames are made within a few.
  static constexpr int kMostFramesHeldForWhole = 15;

  Engine& engine_;
  Window& window_;
  bool drawnOnce_ = false;
  bool stepped_ = false;
  int scenesLoaded_ = 0;
  int framesUndrawn_ = 0;
  int framesHeldForWhole_ = 0;
  std::optional<Clock::time_point> preparingEnds_;
};

// Once the first picture is up, the heap gives back as usual and the sound output opens.
void RunFrames(Engine& engine, Window& window, DeferredAudioDevice& audio, FrameTimings& timings) {
  GameFrame frame(engine, window);
  FramePacer pacer(SteadyClock::now(), {.swapMayBePaced = window.AsksForPacedSwaps(),
                                        .refreshHint = window.RefreshHint()});
  bool started = false;
  while (!engine.IsQuitting()) {
    const FramePacer::Frame done = pacer.Run(frame);
    timings.Frame(engine, done.workStart);
    timings.Pacing(pacer);
    if (frame.DrawnOnce() && !std::exchange(started, true)) {
      TrimHeapAsUsual();
      audio.Open();
    }
  }
}

// What the game reads before its window opens: a mistake in them refuses the start first.
struct GameFiles {
  explicit GameFiles(const LaunchOptions& options)
      : settings(LoadSettings(assets, options)),
        store(options.dataFolder, IntegrityKeysIn(settings)) {}

  Assets assets;
  const Settings settings;
  PreferenceStore store;
};

void Play(const LaunchOptions& options, FrameTimings& timings) {
  // The GL driver is loaded, and the display reached, while the files are read.
  std::optional<GlDriverPreload> preload(std::in_place);
  auto reading =
      std::async(std::launch::async, [&options] { return std::make_unique<GameFiles>(options); });
  std::optional<Window::Video> video;
  std::exception_ptr noVideo;
  try {
    video.emplace(Window::Kind::Visible);
  } catch (const StartRefusal&) {
    noVideo = std::current_exception();
  }
  const std::unique_ptr<GameFiles> files = reading.get();
  if (noVideo) {
    std::rethrow_exception(noVideo);
  }
  Assets& assets = files->assets;
  const Settings& settings = files->settings;
  PreferenceStore& store = files->store;
  Window window(Window::Kind::Visible, "Orvalis", assets, Engine::FileOfScene(kFirstScene));
  preload.reset();
  const std::unique_ptr<Services> services = Services::Real(settings, options.dataFolder);
  DeferredAudioDevice audio([&assets] { return OpenAudioDevice(assets.clipFolder); });
  Engine engine({.assets = assets,
                 .settings = settings,
                 .store = store,
                 .services = *services,
                 .display = window,
                 .audio = &audio,
                 .seed = std::random_device()(),
                 .loadsInBackground = true,
                 .makesAheadFor = kMakesMainSceneAheadFor});
  engine.LoadScene(kFirstScene);
  RunFrames(engine, window, audio, timings);
  engine.ShutDown();
}

}  // namespace

int main(int argumentCount, char** arguments) {
  KeepLargeBlocksApart();
  KeepHeapTopThroughStart();
  try {
    const LaunchOptions options =
        ReadLaunchOptions(argumentCount, arguments, "Orvalis " ORVALIS_VERSION);
    if (options.exitCode) {
      return *options.exitCode;
    }
    FrameTimings timings(options.timings);
    Play(options, timings);
    return 0;
  } catch (const std::exception& problem) {
    fmt::print(stderr, "{}\n", problem.what());
    // A player who starts the game from a desktop icon never sees the standard error.
    Window::ShowRefusal("Orvalis", RefusalText(problem, Assets::ExecutableFolder() / "content"));
    return 1;
  }
}
