// The real game at 540 x 960: its launch, the densest stage's step and frame, a menu's first
// opening, and the memory that a hundred runs leave behind.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <ranges>
#include <thread>
#include <utility>

#include <time.h>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/game_mnger.h"
#include "core/launch.h"
#include "core/stage_rules.h"
#include "driver/hub_fields.h"
#include "driver/screen_reader.h"
#include "driver/script.h"
#include "enemies/enemy_waves.h"
#include "fighter/player.h"
#include "modes/weekly_boss_rules.h"
#include "platform/engine/frame_costs.h"
#include "platform/render/fill.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The densest campaign stage and the densest boss fight (one of `BossFights`), by the most
// colliders at once in a run flown as below: `DensestStages` measures every stage and fight and
// names them again.
constexpr int kDensestStage = 102;
constexpr std::string_view kDensestBoss = "Stage_110 of the day";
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

  // Whether the run's stage ends with a boss.
  static bool HasBoss() {
    return GM->OBJ_tempCurrentLevel &&
           std::ranges::any_of(GM->OBJ_tempCurrentLevel->FindAll<SetActiveEnemyGroup>(),
                               [](const SetActiveEnemyGroup* group) { return group->OK_boss; });
  }

  // Once the waves of a stage that ends with a boss are over, until the run ends.
  static bool BossTime() {
    return GM->OBJ_tempCurrentLevel &&
           BossMayCome(GM->NUM_allEnemies, GM->NUM_destroyEnemies, GM->NUM_sawEnemies, true) &&
           HasBoss();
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

// A boss fight, and the taps from a new save to the start of its run.
struct BossFight {
  std::string name;
  std::string script;
  bool campaign = false;
};

// Every boss fight of the game: the campaign's fifteen bosses, the bosses of the day (each
// card, which flies its campaign stage in that mode), the raid's and the special mission's.
std::vector<BossFight> BossFights() {
  std::vector<BossFight> fights;
  for (int stage = 0; stage <= kCampaignStages; stage += 10) {
    const int boss = std::max(stage, 1);
    fights.push_back({fmt::format("Stage_{:03}", boss),
                      fmt::format("veteran {}\nset energy 999\nstart\nwait 1\ntap Go_Map\n"
                                  "wait 0.5\ntap SelectLevel {}\ntap GameStart\n",
                                  std::max(boss, 11), boss),
                      true});
  }
  constexpr std::string_view kTakeOff =
      "tap Go_PlaneMenu\ntap SelectPlane 0\ntap Go_DroneMenu\ntap SelectDrone 0\ntap Go_Buff\n"
      "tap GameStart_Buff\n";
  for (int kind = 0; kind < kBossKinds; ++kind) {
    for (int card = 0; card < kBossCards; ++card) {
      // A Sunday, when every kind is open.
      fights.push_back(
          {fmt::format("Stage_{:03} of the day", BossStage(kind, card)),
           fmt::format("clock 2026-03-15T12:00:00Z\nveteran {}\nset energy 999\nstart\nwait 1\n"
                       "tap Go_Map\nwait 1\ntap Go_WeeklyBoss\ntap Select_WeeklyBoss {}\n"
                       "tap Select_BossLevel {}\n{}",
                       std::max(BossStage(kind, card), 31) + 6, kind, card, kTakeOff)});
    }
  }
  fights.push_back({"raid", fmt::format("veteran 35\nset energy 999\nstart\nwait 1\ntap Go_Map\n"
                                        "wait 1\ntap Go_RaidMenu true\nwait 2\n{}",
                                        kTakeOff)});
  fights.push_back({"special mission",
                    "veteran 35\nset energy 999\nstart\nwait 1\ntap Go_Map\n"
                    "wait 1\ntap Go_SpecialMission\n"
                    "tap Go_SpecialMissionSelect 1\ntap Select_Difficulty 0\n"
                    "tap Go_Buff\ntap GameStart_Buff\n"});
  return fights;
}

// Into the fight's run, every frame on the way drawn when asked. Returns whether the run began.
bool ToBossFight(Simulation& game, const BossFight& fight, bool drawn) {
  game.drawsEveryStep = drawn;
  RunScript(game, fight.script);
  const bool began = game.RunUntil(
      [] { return Flight::InPlay() && GM->OBJ_tempCurrentLevel && GM->OBJ_Player; }, 10);
  game.drawsEveryStep = false;
  return began;
}

// A run's waves flown undrawn until its boss may come, or for three minutes at most, after which
// the waves left are taken away as if flown through. Returns the most colliders at once in the
// waves.
std::size_t FlyToBoss(Simulation& game, Flight& flight) {
  constexpr int kLongest = 180 * Time::kFramesPerSecond;
  std::size_t most = 0;
  for (int frame = 0; frame < kLongest && Flight::InPlay() && !Flight::BossTime(); ++frame) {
    flight.Steer();
    game.Step();
    if (frame % 15 == 0) {
      most = std::max(most, Flight::Colliders());
    }
  }
  if (Flight::HasBoss() && Flight::InPlay() && !Flight::BossTime()) {
    for (SetActiveEnemyGroup* wave : GM->OBJ_tempCurrentLevel->FindAll<SetActiveEnemyGroup>()) {
      if (!wave->OK_boss) {
        Destroy(wave->object);
      }
    }
    GM->NUM_destroyEnemies = GM->NUM_allEnemies - 1;
    GM->NUM_sawEnemies = 0;
  }
  return most;
}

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
// CPU in the frames around the swap: the most that a frame of the hold took, the swap, the next
// frame (which starts the main scene and draws nothing), and the lobby's first picture; the last
// two also without (`own`) what they spent of their spare time preparing pictures for later. The
// pictures and texts stay cached from one launch to the next, so the slowest of the launches is the
// first, which is reported for the lobby.
void Launch(benchmark::State& state) {
  std::vector<double> firstFrames;
  std::vector<double> made;
  std::vector<double> mainScenes;
  std::vector<double> holdCpu;
  std::vector<double> swapCpu;
  std::vector<double> swapAssembly;
  std::vector<double> startCpu;
  std::vector<double> startOwnCpu;
  std::vector<double> lobbyFirstCpu;
  std::vector<double> lobbyFirstOwnCpu;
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
    // As the game, the frame after the swap starts the new scene without drawing it.
    frame.Begin();
    game.Step();
    game.Prepare();
    startCpu.push_back(frame.CpuMilliseconds());
    startOwnCpu.push_back(startCpu.back() - FrameCosts::Spent()[FrameCosts::Preparing]);
    frame.Begin();
    game.Step();
    game.Draw();
    lobbyFirstCpu.push_back(frame.CpuMilliseconds());
    lobbyFirstOwnCpu.push_back(lobbyFirstCpu.back() - FrameCosts::Spent()[FrameCosts::Preparing]);
    game.Quit();
  }
  Report(state, "first_frame_ms", Percentile(firstFrames, 0.5));
  Report(state, "main_scene_made_ms", Percentile(made, 0.5));
  Report(state, "main_scene_ms", Percentile(mainScenes, 0.5));
  Report(state, "hold_frame_cpu_most_ms", Percentile(holdCpu, 1));
  Report(state, "swap_frame_cpu_ms", Percentile(swapCpu, 0.5));
  Report(state, "swap_frame_assembly_ms", Percentile(swapAssembly, 0.5));
  Report(state, "start_frame_cpu_ms", Percentile(startCpu, 1));
  Report(state, "start_frame_own_cpu_ms", Percentile(startOwnCpu, 1));
  Report(state, "lobby_first_frame_cpu_ms", Percentile(lobbyFirstCpu, 1));
  Report(state, "lobby_first_frame_own_cpu_ms", Percentile(lobbyFirstOwnCpu, 1));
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
  Simulation game;
  // A slice of each frame to make ahead in, as the game gives.
  game.makesAheadFor = kMakesMainSceneAheadFor;
  std::string name = fmt::format("Stage_{:03}", kDensestStage);
  if (boss) {
    const std::vector<BossFight> fights = BossFights();
    const auto fight = std::ranges::find(fights, kDensestBoss, &BossFight::name);
    name = fmt::format("boss fight of {}", fight->name);
    if (!ToBossFight(game, *fight, true)) {
      state.SkipWithError("the fight did not begin");
      return;
    }
  } else {
    ToStage(game, kDensestStage);
    Tap(game, "GameStart");
  }
  Flight flight(game);
  if (boss) {
    // The waves are flown undrawn; the frames measured begin as the boss may come.
    FlyToBoss(game, flight);
  }
  std::vector<double> steps;
  std::vector<double> fills;
  std::vector<double> blended;
  std::vector<double> quads;
  std::vector<double> batches;
  std::map<std::string, double> byPicture;
  double textureBytes = 0;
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
    if (drawn) {
      const Fill fill = FillOf(Simulation::Screen().LastDrawn());
      fills.push_back(fill.total);
      blended.push_back(fill.blended);
      quads.push_back(fill.quads);
      batches.push_back(fill.batches);
      for (const auto& [picture, share] : fill.byPicture) {
        byPicture[picture] += share;
      }
      textureBytes =
          std::max(textureBytes, static_cast<double>(Simulation::Screen().TextureBytes()));
    }
    if (frames.size() % 30 == 0) {
      mostColliders = std::max(mostColliders, Flight::Colliders());
    }
  }
  // The first two seconds are the stage's start, or the boss's coming.
  for (std::size_t frame = 0; frame < std::min<std::size_t>(frames.size(), 120); ++frame) {
    startFrames = std::max(startFrames, frames[frame]);
  }
  state.SetLabel(fmt::format("{}, {}", name, StateName()));
  ReportSpread(state, "step", steps);
  ReportSpread(state, "frame", frames);
  ReportSpread(state, "cpu", measured.Cpu());
  Report(state, "slowest_ms", Percentile(frames, 1));
  Report(state, "slowest_at_start_ms", startFrames);
  Report(state, "most_colliders", static_cast<double>(mostColliders));
  if (drawn) {
    // Fill in screenfuls: how many times the window's pixels are covered in a frame.
    Report(state, "fill_median", Percentile(fills, 0.5));
    Report(state, "fill_p99", Percentile(fills, 0.99));
    Report(state, "blended_fill_median", Percentile(blended, 0.5));
    Report(state, "quads_median", Percentile(quads, 0.5));
    Report(state, "batches_median", Percentile(batches, 0.5));
    Report(state, "texture_most_MiB", textureBytes / (1 << 20));
    std::vector<std::pair<std::string, double>> largest(byPicture.begin(), byPicture.end());
    std::ranges::sort(largest, std::greater{}, &std::pair<std::string, double>::second);
    for (const auto& [picture, share] : largest | std::views::take(15)) {
      fmt::print(stderr, "Stage/{}/1 fill: {:.3f} of a screen a frame, {}\n", boss ? 1 : 0,
                 share / static_cast<double>(fills.size()), picture);
    }
  }
}

// Every campaign stage flown as above, undrawn, and every side mode's boss fight: the most
// colliders at once during a stage's waves, and during each boss's fight. The waves are flown
// for three minutes at most (`FlyToBoss`), the fight for three more. Prints the stages and the
// fights by that count and names the densest of each.
void DensestStages(benchmark::State& state) {
  constexpr int kLongestFight = 180 * Time::kFramesPerSecond;
  struct Density {
    std::size_t colliders;
    std::string what;
  };
  // The fight, from the boss's coming until the run ends.
  const auto fought = [](Simulation& game, Flight& flight, std::string what) {
    Density density{0, std::move(what)};
    for (int frame = 0; frame < kLongestFight && Flight::InPlay(); ++frame) {
      flight.Steer();
      game.Step();
      if (frame % 15 == 0) {
        density.colliders = std::max(density.colliders, Flight::Colliders());
      }
    }
    return density;
  };
  std::vector<Density> waves;
  std::vector<Density> bosses;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    for (int stage = 1; stage <= kCampaignStages; ++stage) {
      Simulation game;
      ToStage(game, stage, false);
      Flight flight(game);
      Tap(game, "GameStart");
      const std::string name = fmt::format("Stage_{:03}", stage);
      waves.push_back({FlyToBoss(game, flight), name});
      if (Flight::BossTime()) {
        bosses.push_back(fought(game, flight, name));
      }
      game.Quit();
    }
    for (const BossFight& fight : BossFights()) {
      if (fight.campaign) {
        continue;
      }
      Simulation game;
      if (!ToBossFight(game, fight, false)) {
        fmt::print(stderr, "DensestStages: the fight of {} did not begin\n", fight.name);
        state.SkipWithError("a fight did not begin");
        return;
      }
      Flight flight(game);
      // A mode whose run is all one fight has no boss wave to wait for: all of it counts.
      const bool waits = Flight::HasBoss();
      const std::size_t before = FlyToBoss(game, flight);
      Density density = fought(game, flight, fight.name);
      density.colliders = waits ? density.colliders : std::max(density.colliders, before);
      bosses.push_back(std::move(density));
      game.Quit();
    }
  }
  const auto byColliders = [](const Density& one, const Density& other) {
    return one.colliders > other.colliders;
  };
  std::ranges::stable_sort(waves, byColliders);
  std::ranges::stable_sort(bosses, byColliders);
  for (const auto& [what, list] : {std::pair{"waves", &waves}, std::pair{"boss fight", &bosses}}) {
    for (const Density& density : *list) {
      fmt::print(stderr, "DensestStages: {} of {}: {} colliders\n", what, density.what,
                 density.colliders);
    }
  }
  state.SetLabel(fmt::format("{}, boss fight of {}, {} fights", waves.front().what,
                             bosses.front().what, bosses.size()));
  Report(state, "most_colliders", static_cast<double>(waves.front().colliders));
  Report(state, "most_colliders_boss", static_cast<double>(bosses.front().colliders));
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
    // Energy for a hundred runs; the game reads it at launch.
    RunScript(game, fmt::format("veteran {}\nset energy {}\nstart\n", std::max(stage, 11),
                                100 * EnergyCostOf(stage)));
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
