// The real game at 540 x 960: its launch, the densest stage's step and frame, a menu's first
// opening, and the memory that a hundred runs leave behind.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>
#include <utility>

#include <time.h>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/game_mnger.h"
#include "core/launch.h"
#include "driver/hub_fields.h"
#include "driver/screen_reader.h"
#include "driver/script.h"
#include "enemies/enemy_waves.h"
#include "fighter/player.h"
#include "platform/engine/frame_costs.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The densest campaign stage and the densest boss fight, by the most colliders at once in a run
// flown as below: `DensestStages` measures every stage and names them again.
constexpr int kDensestStage = 69;
constexpr int kDensestBossStage = 110;
constexpr int kCampaignStages = 140;

// On the map, a tap from the stage; with every frame drawn on the way as the game draws it, when
// asked.
void ToStage(Simulation& game, int stage, bool drawn = true) {
  game.drawsEveryStep = drawn;
  RunScript(game, fmt::format("veteran {}\nset energy 999\nstart\nwait 1\ntap Go_Map\nwait 0.5\n"
                              "tap SelectLevel {}\n",
                              std::max(stage, 11), stage));
  game.drawsEveryStep = false;
}

// A run flown as a player might: the fighter, shielded so that the run goes on to its end,
// follows a finger that sweeps the lower screen from side to side, firing all the while.
class Flight {
 public:
  explicit Flight(Simulation& game) : game_(game) {}

  // Before each step.
  void Steer() {
    if (GM->OBJ_Player) {
      if (Player* fighter = GM->OBJ_Player->TryGet<Player>()) {
        fighter->OK_shield = true;
      }
    }
    constexpr float kSweep = 480;
    constexpr float kHeight = -800;
    constexpr float kTurnsASecond = 0.15f;
    const Vec2 finger{kSweep * std::sin(static_cast<float>(frames_++) / Time::kFramesPerSecond *
                                        kTurnsASecond * 2 * 3.14159f),
                      kHeight};
    if (frames_ == 1) {
      game_.Press(finger);
    } else {
      game_.MoveTo(finger);
    }
  }

  static bool InPlay() { return StateName() == "Gameplay"; }

  // Once the waves of a stage that ends with a boss are over, until the run ends.
  static bool BossTime() {
    if (!GM->OBJ_tempCurrentLevel ||
        !BossMayCome(GM->NUM_allEnemies, GM->NUM_destroyEnemies, GM->NUM_sawEnemies, true)) {
      return false;
    }
    return std::ranges::any_of(GM->OBJ_tempCurrentLevel->FindAll<SetActiveEnemyGroup>(),
                               [](const SetActiveEnemyGroup* group) { return group->OK_boss; });
  }

  // Those in play: the pools' idle craft and shots aside.
  static std::size_t Colliders() {
    return std::ranges::count_if(Engine::Current().scene.Root().FindAll<Collider>(),
                                 [](const Collider* collider) { return collider->IsLive(); });
  }

 private:
  Simulation& game_;
  long frames_ = 0;
};

// What the calling thread itself has worked, waits and other processes aside.
double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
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

void Report(benchmark::State& state, const std::string& name, double value) {
  state.counters[name] = benchmark::Counter(value);
}

// `NAME_median_ms` and `NAME_p99_ms` of the values.
void ReportSpread(benchmark::State& state, std::string_view name,
                  const std::vector<double>& values) {
  Report(state, fmt::format("{}_median_ms", name), Percentile(values, 0.5));
  Report(state, fmt::format("{}_p99_ms", name), Percentile(values, 0.99));
}

// One frame's work timed from `Begin`: its milliseconds, the frame thread's own CPU for it, and
// its costs by kind (`FrameCosts`), counted afresh.
class FrameTimer {
 public:
  void Begin() {
    FrameCosts::Reset();
    start_ = Clock::now();
    cpuStart_ = ThreadCpuMilliseconds();
  }

  double Milliseconds() const { return MillisecondsSince(start_); }

  // What the frame thread itself worked, waits and other processes aside.
  double CpuMilliseconds() const { return ThreadCpuMilliseconds() - cpuStart_; }

 private:
  Clock::time_point start_;
  double cpuStart_ = 0;
};

// The frames that a benchmark measures: each one's milliseconds and CPU, kept for its figures;
// the slowest, and where their time went, printed as it ends.
class MeasuredFrames {
 public:
  explicit MeasuredFrames(std::string name) : name_(std::move(name)) {}
  MeasuredFrames(const MeasuredFrames&) = delete;
  MeasuredFrames& operator=(const MeasuredFrames&) = delete;

  // Call before the frame's work.
  void Begin() { timer_.Begin(); }

  // Returns the frame's milliseconds.
  double End(std::string_view what) {
    const double milliseconds = timer_.Milliseconds();
    const double cpu = timer_.CpuMilliseconds();
    milliseconds_.push_back(milliseconds);
    cpu_.push_back(cpu);
    if (milliseconds > kWorthTelling) {
      worst_.emplace_back(milliseconds, fmt::format("{}, {:.1f} ms of CPU ({})", what, cpu,
                                                    FrameCosts::Describe()));
      std::ranges::sort(worst_, std::greater{});
      worst_.resize(std::min<std::size_t>(worst_.size(), kKept));
    }
    return milliseconds;
  }

  // Each frame's milliseconds, and the frame thread's own CPU for it, in the order measured.
  const std::vector<double>& Milliseconds() const { return milliseconds_; }
  const std::vector<double>& Cpu() const { return cpu_; }

  ~MeasuredFrames() {
    for (const auto& [milliseconds, what] : worst_) {
      fmt::print(stderr, "{}: {:.1f} ms, {}\n", name_, milliseconds, what);
    }
  }

 private:
  static constexpr double kWorthTelling = 20;
  static constexpr std::size_t kKept = 8;

  std::string name_;
  FrameTimer timer_;
  std::vector<double> milliseconds_;
  std::vector<double> cpu_;
  std::vector<std::pair<double, std::string>> worst_;
};

// Time from the engine's creation to its first picture, to the main scene made during the hold
// and to its swap, the loading scene's frames drawn as fast as they go; and the frame thread's
// CPU in the frames around the swap: the most that a frame of the hold took, the swap, and the
// lobby's first picture. The pictures and texts stay cached from one launch to the next, so the
// slowest of the launches is the first, which is reported for the lobby.
void Launch(benchmark::State& state) {
  std::vector<double> firstFrames;
  std::vector<double> made;
  std::vector<double> mainScenes;
  std::vector<double> holdCpu;
  std::vector<double> swapCpu;
  std::vector<double> swapAssembly;
  std::vector<double> lobbyFirstCpu;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    Simulation game;
    // As the game: the main scene read on a thread, and made a slice a frame.
    game.loadsInBackground = true;
    game.makesAheadFor = kMakesMainSceneAheadFor;
    const Clock::time_point start = Clock::now();
    game.StartEngine();
    game.Game().LoadScene(kFirstScene);
    game.Step();
    game.Draw();
    firstFrames.push_back(MillisecondsSince(start));
    double most = 0;
    double lastCpu = 0;
    double lastAssembly = 0;
    bool madeAhead = false;
    FrameTimer frame;
    while (game.Game().SceneName() != kMainScene) {
      most = std::max(most, lastCpu);
      frame.Begin();
      game.Step();
      // The game leaves the new scene's first picture to the frame after the swap.
      if (game.Game().SceneName() != kMainScene) {
        game.Draw();
      }
      lastCpu = frame.CpuMilliseconds();
      lastAssembly = FrameCosts::Spent()[FrameCosts::Assembly];
      if (!std::exchange(madeAhead, game.Game().IsMadeAhead()) && madeAhead) {
        made.push_back(MillisecondsSince(start));
      }
    }
    mainScenes.push_back(MillisecondsSince(start));
    holdCpu.push_back(most);
    swapCpu.push_back(lastCpu);
    swapAssembly.push_back(lastAssembly);
    frame.Begin();
    game.Step();
    game.Draw();
    lobbyFirstCpu.push_back(frame.CpuMilliseconds());
    game.Quit();
  }
  Report(state, "first_frame_ms", Percentile(firstFrames, 0.5));
  Report(state, "main_scene_made_ms", Percentile(made, 0.5));
  Report(state, "main_scene_ms", Percentile(mainScenes, 0.5));
  Report(state, "hold_frame_cpu_most_ms", Percentile(holdCpu, 1));
  Report(state, "swap_frame_cpu_ms", Percentile(swapCpu, 0.5));
  Report(state, "swap_frame_assembly_ms", Percentile(swapAssembly, 0.5));
  Report(state, "lobby_first_frame_cpu_ms", Percentile(lobbyFirstCpu, 1));
}

// Making the main scene's objects from its file whole, as the frame that swaps the scenes did
// before they were made ahead, and as a scene without a hold is made: the milliseconds of
// assembly, and the frame thread's CPU for them (the least of which is what the work itself
// takes, on a machine that others load).
void MainSceneAssembly(benchmark::State& state) {
  Simulation game;
  game.Start();
  std::vector<double> frames;
  std::vector<double> cpu;
  FrameTimer frame;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    frame.Begin();
    game.Game().LoadScene(kMainScene);
    game.Step();
    cpu.push_back(frame.CpuMilliseconds());
    frames.push_back(FrameCosts::Spent()[FrameCosts::Assembly]);
  }
  Report(state, "assembly_median_ms", Percentile(frames, 0.5));
  Report(state, "cpu_median_ms", Percentile(cpu, 0.5));
  Report(state, "cpu_least_ms", Percentile(cpu, 0));
  game.Quit();
}

// The steps of the densest stage from its start, or of the densest boss fight from the boss's
// coming, each timed; with drawing when asked.
void Stage(benchmark::State& state) {
  const bool boss = state.range(0) != 0;
  const bool drawn = state.range(1) != 0;
  const int stage = boss ? kDensestBossStage : kDensestStage;
  Simulation game;
  ToStage(game, stage);
  Flight flight(game);
  Tap(game, "GameStart");
  if (boss) {
    // The waves are flown undrawn; the frames measured begin as the boss may come.
    while (Flight::InPlay() && !Flight::BossTime()) {
      flight.Steer();
      game.Step();
    }
  }
  std::vector<double> steps;
  double startFrames = 0;
  std::size_t mostColliders = 0;
  MeasuredFrames measured(fmt::format("Stage/{}/{}", boss ? 1 : 0, drawn ? 1 : 0));
  const std::vector<double>& frames = measured.Milliseconds();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    flight.Steer();
    measured.Begin();
    const Clock::time_point start = Clock::now();
    game.Step();
    steps.push_back(MillisecondsSince(start));
    if (drawn) {
      game.Draw();
    }
    measured.End(fmt::format("frame {}, step {:.1f}", frames.size(), steps.back()));
    if (frames.size() % 30 == 0) {
      mostColliders = std::max(mostColliders, Flight::Colliders());
    }
  }
  // The first two seconds are the stage's start, or the boss's coming.
  for (std::size_t frame = 0; frame < std::min<std::size_t>(frames.size(), 120); ++frame) {
    startFrames = std::max(startFrames, frames[frame]);
  }
  state.SetLabel(fmt::format("Stage_{:03}{}, {}", stage, boss ? " boss" : "", StateName()));
  ReportSpread(state, "step", steps);
  ReportSpread(state, "frame", frames);
  ReportSpread(state, "cpu", measured.Cpu());
  Report(state, "slowest_ms", Percentile(frames, 1));
  Report(state, "slowest_at_start_ms", startFrames);
  Report(state, "most_colliders", static_cast<double>(mostColliders));
}

// Every campaign stage flown as above, undrawn, to its end or for three minutes at most: the
// most colliders at once during its waves, and, on a stage that ends with a boss, during the
// boss's fight. Prints the stages by that count and names the densest of each.
void DensestStages(benchmark::State& state) {
  constexpr int kLongestRun = 180 * Time::kFramesPerSecond;
  struct Density {
    std::size_t colliders;
    int stage;
  };
  std::vector<Density> waves;
  std::vector<Density> bosses;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    for (int stage = 1; stage <= kCampaignStages; ++stage) {
      Simulation game;
      ToStage(game, stage, false);
      Flight flight(game);
      Tap(game, "GameStart");
      Density inWaves{0, stage};
      Density inBoss{0, stage};
      bool hasBoss = false;
      for (int frame = 0; frame < kLongestRun && Flight::InPlay(); ++frame) {
        flight.Steer();
        game.Step();
        if (frame % 15 == 0) {
          const bool bossTime = Flight::BossTime();
          hasBoss = hasBoss || bossTime;
          Density& density = bossTime ? inBoss : inWaves;
          density.colliders = std::max(density.colliders, Flight::Colliders());
        }
      }
      waves.push_back(inWaves);
      if (hasBoss) {
        bosses.push_back(inBoss);
      }
      game.Quit();
    }
  }
  const auto byColliders = [](const Density& one, const Density& other) {
    return one.colliders > other.colliders;
  };
  std::ranges::stable_sort(waves, byColliders);
  std::ranges::stable_sort(bosses, byColliders);
  for (const auto& [what, list] : {std::pair{"waves", &waves}, std::pair{"boss", &bosses}}) {
    for (const Density& density : *list) {
      fmt::print(stderr, "DensestStages: {} of Stage_{:03}: {} colliders\n", what, density.stage,
                 density.colliders);
    }
  }
  state.SetLabel(fmt::format("Stage_{:03}, boss of Stage_{:03}", waves.front().stage,
                             bosses.empty() ? 0 : bosses.front().stage));
  Report(state, "most_colliders", static_cast<double>(waves.front().colliders));
  Report(state, "most_colliders_boss",
         bosses.empty() ? 0 : static_cast<double>(bosses.front().colliders));
}

// A side mode's long run (1 bomb defence, 2 rocket dodge), flown as the stages are for ten
// minutes of play, undrawn, then a minute drawn: the steps of its first and of its tenth minute,
// and the frames drawn at its end, for the cost that a long run piles up.
void SideModeLongRun(benchmark::State& state) {
  constexpr int kMinute = 60 * Time::kFramesPerSecond;
  constexpr int kMinutes = 10;
  const auto mode = state.range(0);
  Simulation game;
  RunScript(game, fmt::format("veteran 25\nstart\ntap Go_Map\nwait 1\ntap Go_InfinityMenu\n"
                              "tap SelectFlag 1\ntap Close_RankingFlagMenu\n"
                              "tap Go_InfinityResult {}\ntap Go_Buff\nwait 0.5\n"
                              "tap GameStart_Buff\nuntil Gameplay 10\n",
                              mode));
  Flight flight(game);
  std::vector<double> firstMinute;
  std::vector<double> lastMinute;
  std::size_t mostColliders = 0;
  int played = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    for (; played < kMinutes * kMinute && Flight::InPlay(); ++played) {
      flight.Steer();
      const Clock::time_point start = Clock::now();
      game.Step();
      const double step = MillisecondsSince(start);
      if (played < kMinute) {
        firstMinute.push_back(step);
      } else if (played >= (kMinutes - 1) * kMinute) {
        lastMinute.push_back(step);
      }
      if (played % 60 == 0) {
        mostColliders = std::max(mostColliders, Flight::Colliders());
      }
    }
  }
  // A second drawn first, unmeasured: the screen as it stands has not been drawn for minutes.
  for (int frame = 0; frame < Time::kFramesPerSecond && Flight::InPlay(); ++frame) {
    flight.Steer();
    game.Step();
    game.Draw();
  }
  MeasuredFrames end(fmt::format("SideModeLongRun/{}", mode));
  for (int frame = 0; frame < kMinute && Flight::InPlay(); ++frame) {
    flight.Steer();
    end.Begin();
    game.Step();
    game.Draw();
    end.End(fmt::format("frame {} of the end", frame));
  }
  state.SetLabel(fmt::format("{}, {:.1f} minutes, {}", mode == 1 ? "bomb defence" : "rocket dodge",
                             static_cast<double>(played) / kMinute, StateName()));
  ReportSpread(state, "first_minute_step", firstMinute);
  ReportSpread(state, "last_minute_step", lastMinute);
  Report(state, "end_frame_median_ms", Percentile(end.Milliseconds(), 0.5));
  ReportSpread(state, "end_cpu", end.Cpu());
  Report(state, "end_slowest_ms", Percentile(end.Milliseconds(), 1));
  Report(state, "most_colliders", static_cast<double>(mostColliders));
}

// The slowest frame of each menu's first opening from the lobby, drawn as the game would.
void MenuFirstOpening(benchmark::State& state) {
  constexpr const char* kMenus[] = {"Go_UpgradeMunu", "Go_Shop", "Go_Option", "Go_Map",
                                    "Go_DailyMission"};
  MeasuredFrames measured("MenuFirstOpening");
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
        measured.Begin();
        start = Clock::now();
        game.Step();
        const double step = MillisecondsSince(start);
        game.Draw();
        measured.End(fmt::format("{} frame {}, step {:.1f}", menu, frame, step));
      }
    }
    game.Quit();
  }
  Report(state, "slowest_frame_ms", Percentile(measured.Milliseconds(), 1));
  Report(state, "slowest_frame_cpu_ms", Percentile(measured.Cpu(), 1));
}

// A hundred runs of the densest stage in one game, each a few seconds long, drawn for half a
// second, and left through the pause menu for the map.
void HundredRuns(benchmark::State& state) {
  const int stage = kDensestStage;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    Simulation game;
    // Energy for a hundred runs of a later stage, which costs up to 11 a run; the game reads it
    // at launch.
    RunScript(game, fmt::format("veteran {}\nset energy 1200\nstart\n", std::max(stage, 11)));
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
BENCHMARK(MainSceneAssembly)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(Stage)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Iterations(3600)->Unit(
    benchmark::kMillisecond);
BENCHMARK(SideModeLongRun)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MenuFirstOpening)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(HundredRuns)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DensestStages)->Iterations(1)->Unit(benchmark::kMillisecond);
