#include <chrono>
#include <exception>
#include <filesystem>
#include <random>
#include <thread>

#include <fmt/core.h>

#include "core/launch.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/engine/options.h"
#include "platform/render/window.h"
#include "platform/services/services.h"
#include "platform/store/folders.h"
#include "platform/store/preference_store.h"
#include "platform/store/settings.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr std::chrono::nanoseconds kFrame =
    std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;

// After a longer stall the game slows down rather than leaping ahead under the player's finger.
constexpr int kMostStepsInAFrame = 5;

Settings LoadSettings(const Assets& assets, const LaunchOptions& options) {
  std::vector files{assets.content.Folder() / "settings.toml"};
  if (const auto own = UserConfigFolder() / "settings.toml"; std::filesystem::exists(own)) {
    files.push_back(own);
  }
  if (!options.settingsFile.empty()) {
    files.push_back(options.settingsFile);
  }
  return Settings::Load(files);
}

void RunFrames(Engine& engine, Window& window) {
  for (SteadyClock::time_point due = SteadyClock::now(); !engine.IsQuitting();) {
    std::this_thread::sleep_until(due);
    window.PollEvents(engine);
    const SteadyClock::time_point now = SteadyClock::now();
    due = std::max(due, now - kMostStepsInAFrame * kFrame);
    // Half a frame of slack, so that a display at about 60 Hz gets exactly one step a picture.
    do {
      if (!engine.IsPaused()) {
        engine.Step();
      }
      due += kFrame;
    } while (due + kFrame / 2 < now);
    window.Draw(engine.scene.Root());
    window.Present();
  }
}

void Play(const LaunchOptions& options) {
  Assets assets;
  const Settings settings = LoadSettings(assets, options);
  PreferenceStore store(options.dataFolder);
  Window window(Window::Kind::Visible, "Orvalis", assets);
  const std::unique_ptr<Services> services = Services::Real(settings, options.dataFolder);
  const std::unique_ptr<AudioDevice> audio = OpenAudioDevice(assets.clipFolder);
  Engine engine({.assets = assets,
                 .settings = settings,
                 .store = store,
                 .services = *services,
                 .audio = audio.get(),
                 .seed = std::random_device()(),
                 .loadsInBackground = true});
  engine.LoadScene(kFirstScene);
  RunFrames(engine, window);
  engine.ShutDown();
}

}  // namespace

int main(int argumentCount, char** arguments) {
  try {
    const LaunchOptions options =
        ReadLaunchOptions(argumentCount, arguments, "Orvalis " ORVALIS_VERSION);
    if (options.exitCode) {
      return *options.exitCode;
    }
    Play(options);
    return 0;
  } catch (const std::exception& problem) {
    fmt::print(stderr, "{}\n", problem.what());
    return 1;
  }
}
