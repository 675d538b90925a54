// The real game at 540 x 960: its launch, the densest stage's step and frame, a menu's first
// opening, and the memory that a hundred runs leave behind.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include <time.h>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/launch.h"
#include "driver/hub_fields.h"
#include "driver/screen_reader.h"
#include "driver/script.h"
#include "platform/engine/frame_costs.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The campaign's stage with the most in it, by the count of its elements.
int DensestStage() {
  const std::filesystem::path folder = Simulation::SharedAssets().content.Folder() / "stages";
  const std::regex name(R"(Stage_(\d+)\.xml)");
  int densest = 1;
  std::size_t most = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::smatch number;
    const std::string file = entry.path().filename().string();
    if (!std::regex_match(file, number, name)) {
      continue;
    }
    std::ifstream text(entry.path());
    const std::size_t elements = std::count(std::istreambuf_iterator<char>(text), {}, '<');
    if (elements > most) {
      most = elements;
      densest = std::stoi(number[1]);
    }
  }
  return densest;
}

// On the map, a tap from the densest stage, every frame drawn on the way as the game draws it.
void ToStage(Simulation& game, int stage) {
  game.drawsEveryStep = true;
  RunScript(game,
            fmt::format("veteran {}\nstart\nwait 1\ntap Go_Map\nwait 0.5\ntap SelectLevel {}\n",
                        std::max(stage, 11), stage));
  game.drawsEveryStep = false;
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[static_cast<std::size_t>(share * (values.size() - 1))];
}

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) {
      return std::stod(line.substr(6)) / 1024;
    }
  }
  return 0;
}

void Report(benchmark::State& state, const char* name, double value) {
  state.counters[name] = benchmark::Counter(value);
}

// The slowest frames of a benchmark and where their time went, printed as it ends.
class SlowFrames {
 public:
  explicit SlowFrames(std::string name) : name_(std::move(name)) {}
  SlowFrames(const SlowFrames&) = delete;
  SlowFrames& operator=(const SlowFrames&) = delete;

  // Call before the frame's work.
  void Begin() {
    FrameCosts::Reset();
    start_ = Clock::now();
    cpuStart_ = ThreadCpuMilliseconds();
  }

  // Returns the frame's milliseconds.
  double End(std::string_view what) {
    const double milliseconds = MillisecondsSince(start_);
    lastCpu_ = ThreadCpuMilliseconds() - cpuStart_;
    if (milliseconds > kWorthTelling) {
      worst_.emplace_back(milliseconds, fmt::format("{}, {:.1f} ms of CPU ({})", what, lastCpu_,
                                                    FrameCosts::Describe()));
      std::ranges::sort(worst_, std::greater{});
      worst_.resize(std::min<std::size_t>(worst_.size(), kKept));
    }
    return milliseconds;
  }

  // What the frame thread itself worked in the last frame, waits and other processes aside.
  double LastCpu() const { return lastCpu_; }

  ~SlowFrames() {
    for (const auto& [milliseconds, what] : worst_) {
      fmt::print(stderr, "{}: {:.1f} ms, {}\n", name_, milliseconds, what);
    }
  }

 private:
  static constexpr double kWorthTelling = 20;
  static constexpr std::size_t kKept = 8;

  static double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }

  std::string name_;
  Clock::time_point start_;
  double cpuStart_ = 0;
  double lastCpu_ = 0;
  std::vector<std::pair<double, std::string>> worst_;
};

// Time from the engine's creation to its first picture, and to the main scene read and made.
void Launch(benchmark::State& state) {
  std::vector<double> firstFrames;
  std::vector<double> mainScenes;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    Simulation game;
    const Clock::time_point start = Clock::now();
    game.StartEngine();
    game.Game().LoadScene(kFirstScene);
    game.Step();
    game.Draw();
    firstFrames.push_back(MillisecondsSince(start));
    // The loading scene's frames are not drawn: the hold is game time, and what the frames cost
    // is measured by the game's own `--timings`.
    while (game.Game().SceneName() != kMainScene) {
      game.Step();
    }
    mainScenes.push_back(MillisecondsSince(start));
    game.Quit();
  }
  Report(state, "first_frame_ms", Percentile(firstFrames, 0.5));
  Report(state, "main_scene_ms", Percentile(mainScenes, 0.5));
}

// The steps of the densest stage from its start, each timed; with drawing when asked.
void Stage(benchmark::State& state) {
  const bool drawn = state.range(0) != 0;
  const int stage = DensestStage();
  Simulation game;
  ToStage(game, stage);
  std::vector<double> steps;
  std::vector<double> cpu;
  const Clock::time_point started = Clock::now();
  Tap(game, "GameStart");
  const double startTap = MillisecondsSince(started);
  double startFrames = 0;
  std::size_t mostColliders = 0;
  SlowFrames slow(drawn ? "Stage/1" : "Stage/0");
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    slow.Begin();
    const Clock::time_point start = Clock::now();
    game.Step();
    const double step = MillisecondsSince(start);
    if (drawn) {
      game.Draw();
    }
    steps.push_back(slow.End(fmt::format("frame {}, step {:.1f}", steps.size(), step)));
    cpu.push_back(slow.LastCpu());
    if (steps.size() % 60 == 0) {
      mostColliders = std::max(mostColliders, game.Game().scene.Root().FindAll<Collider>().size());
    }
  }
  // The first two seconds are the stage's start.
  for (std::size_t frame = 0; frame < std::min<std::size_t>(steps.size(), 120); ++frame) {
    startFrames = std::max(startFrames, steps[frame]);
  }
  state.SetLabel(fmt::format("Stage_{:03}, {}", stage, StateName()));
  Report(state, "median_ms", Percentile(steps, 0.5));
  Report(state, "cpu_median_ms", Percentile(cpu, 0.5));
  Report(state, "cpu_p99_ms", Percentile(cpu, 0.99));
  Report(state, "p99_ms", Percentile(steps, 0.99));
  Report(state, "slowest_ms", Percentile(steps, 1));
  Report(state, "slowest_at_start_ms", startFrames);
  Report(state, "start_tap_ms", startTap);
  Report(state, "most_colliders", static_cast<double>(mostColliders));
}

// The slowest frame of each menu's first opening from the lobby, drawn as the game would.
void MenuFirstOpening(benchmark::State& state) {
  constexpr const char* kMenus[] = {"Go_UpgradeMunu", "Go_Shop", "Go_Option", "Go_Map",
                                    "Go_DailyMission"};
  double slowest = 0;
  double slowestCpu = 0;
  SlowFrames slow("MenuFirstOpening");
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    Simulation game;
    // Every frame drawn, as the game draws it; a player's first tap comes a second after the
    // lobby shows at the soonest.
    game.drawsEveryStep = true;
    RunScript(game, "veteran 11\nstart\nwait 1\n");
    for (const char* menu : kMenus) {
      game.drawsEveryStep = true;
      if (StateName() != "Lobby") {
        RunScript(game, "back\nwait 1\n");
      }
      game.Draw();
      game.drawsEveryStep = false;
      const std::vector<NamedButton> buttons = TappableButtons();
      if (std::ranges::none_of(buttons,
                               [&](const NamedButton& b) { return b.operation == menu; })) {
        continue;
      }
      Clock::time_point start = Clock::now();
      Tap(game, menu);
      for (int frame = 0; frame < 30; ++frame) {
        slow.Begin();
        start = Clock::now();
        game.Step();
        const double step = MillisecondsSince(start);
        game.Draw();
        slowest =
            std::max(slowest, slow.End(fmt::format("{} frame {}, step {:.1f}", menu, frame, step)));
        slowestCpu = std::max(slowestCpu, slow.LastCpu());
      }
    }
    game.Quit();
  }
  Report(state, "slowest_frame_ms", slowest);
  Report(state, "slowest_frame_cpu_ms", slowestCpu);
}

// A hundred runs of the densest stage in one game, each a few seconds long, drawn for half a
// second, and left through the pause menu for the map.
void HundredRuns(benchmark::State& state) {
  const int stage = DensestStage();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    Simulation game;
    RunScript(game, fmt::format("veteran {}\nset energy 999\nstart\n", std::max(stage, 11)));
    double tenth = 0;
    for (int run = 1; run <= 100; ++run) {
      if (StateName() == "Lobby") {
        RunScript(game, "tap Go_Map\nwait 0.5\n");
      }
      RunScript(game, fmt::format("tap SelectLevel {}\ntap GameStart\nwait 4\n", stage));
      // Half a second drawn at the game's pace of 60 frames a second.
      Clock::time_point due = Clock::now();
      for (int frame = 0; frame < 30; ++frame) {
        game.Step();
        game.Draw();
        due += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(due);
      }
      RunScript(game,
                "back\nwait 0.6\ntap Pause_ExitGameConfirm\nwait 0.6\ntap Pause_GoHome\nwait 2\n"
                "tap Back_IconBar\nwait 1\n");
      if (run == 10) {
        tenth = ResidentMiB();
      }
    }
    Report(state, "resident_10th_MiB", tenth);
    Report(state, "resident_100th_MiB", ResidentMiB());
    game.Quit();
  }
}

}  // namespace

BENCHMARK(Launch)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Stage)->Arg(0)->Arg(1)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK(MenuFirstOpening)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(HundredRuns)->Iterations(1)->Unit(benchmark::kMillisecond);
