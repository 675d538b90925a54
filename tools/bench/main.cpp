// orvalis-bench: the benchmarks of the game's step and drawing, and the frame loop's pacing on a
// modelled display.

#include <array>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "driver/display_model.h"

namespace {

// Shown for --help and -h, and on stderr after an unknown pacing flag. The defaults it quotes for
// jitter and minutes are not set in this file but come from DisplayModel, so a change there needs
// one here.
constexpr std::string_view kHelp = R"(orvalis-bench: what the game costs, measured on this machine

  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build/release/orvalis-bench [FLAGS]
    Times the real game without a window (Google Benchmark): the launch (Launch), the main
    scene made whole (MainSceneAssembly), a step of the densest stage and boss fight, undrawn
    and drawn (Stage/0/0, /0/1, /1/0, /1/1, with the fill, quads and GL calls a frame), ten
    minutes of the side modes (SideModeLongRun), menus' first openings (MenuFirstOpening),
    fields of 500, 2,000 and 8,000 bullets (StepBullets, DrawBullets), a hundred runs in one
    game for the memory they leave (HundredRuns), and the search for the densest stage and
    boss fight (DensestStages, about three minutes). Run it from the project's root after a
    release build; run HundredRuns and DensestStages each on its own:
      --benchmark_filter=-'HundredRuns|DensestStages'   the rest
      --benchmark_filter=HundredRuns
      --benchmark_repetitions=N                         each N times, with median and spread
    Wall times move with whatever else the machine runs; cpu_* is the frame thread's own.
    The rest of Google Benchmark's flags: --help-benchmark.

  build/release/orvalis-bench pacing [--jitter MS] [--minutes N] [--rate HZ] [--draw MS] [--seed N]
    The frame loop on a modelled display whose swap waits for its next refresh, at 50, 59.94,
    60, 60.05, 75, 120, 144 and 165 Hz with 1 and 9 ms of drawing (or at the rate and drawing
    given): first as the game paces itself, then keeping its own 60 Hz clock as where swaps are
    not paced, then at 60 Hz on swaps that wait only for a rasteriser of 10 ms a picture, where
    the loop must find no refreshes to follow. It gives the way from an input's poll to the
    refresh that shows it (median, 99th percentile) and from an input that comes at any moment,
    pictures repeated and steps doubled a minute, the world's uneven advance from one refresh
    to the next, and the latency's drift over the run. In the model's time, so the figures are
    the same on any machine. The swap comes back up to --jitter ms late (0.5); each run lasts
    --minutes (10); --seed varies the display's phase and the frames' times.
)";

// Moves `at` on to the value, so that the caller's loop steps over it: with `pacing --rate 75`,
// `at` goes from 2 to 3 and the loop goes on at 4. A flag that comes last ends the program with
// status 2. Text that is not a number reads as 0, as atof has it.
double Number(int& at, int argumentCount, char** arguments) {
  if (at + 1 >= argumentCount) {
    fmt::print(stderr, "{} wants a number\n", arguments[at]);
    std::exit(2);
  }
  return std::atof(arguments[++at]);
}

const char* ModeName(FramePacer::Mode mode) {
  // There is no default case, so a compiler that warns about unhandled enumerators will point here
  // when a mode is added.
  switch (mode) {
    case FramePacer::Mode::Paced:
      return "follows";
    case FramePacer::Mode::Unpaced:
      return "own clock";
    case FramePacer::Mode::Trying:
      break;
  }
  return "trying";
}

// Prints one row for each pair of drawing time and rate, with the rates running fastest. The model
// is taken by value, so the rate and drawing time set here do not reach the caller's copy.
void PrintTable(DisplayModel model, std::span<const double> rates, std::span<const double> draws) {
  fmt::print(
      "| rate Hz | draw ms | loop | poll to shown, median / p99 ms | goal ms | from an input, "
      "median "
      "ms | repeated a min | doubled a min | stepless a min | forced a min | uneven % | drift ms "
      "|\n"
      "|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (const double draw : draws) {
    for (const double rate : rates) {
      model.refreshHz = rate;
      model.drawMs = draw;
      const PacingFigures figures = MeasurePacing(model);
      // The arguments must stay in the order of the header's columns; median and p99 share one
      // column. The goal is one refresh plus the drawing plus 2 ms, so 50 Hz with 9 ms of drawing
      // gives 20 + 9 + 2 = 31 ms. It is printed for comparison only, and no row fails by missing
      // it.
      fmt::print(
          "| {} | {} | {} | {:.1f} / {:.1f} | {:.1f} | {:.1f} | {:.0f} | {:.1f} | {:.1f} | {:.1f} "
          "| "
          "{:.1f} | {:+.2f} |\n",
          rate, draw, ModeName(figures.mode), figures.medianMs, figures.p99Ms,
          1000 / rate + draw + 2, figures.medianFromInputMs, figures.repeated, figures.doubled,
          figures.stepless, figures.forced, figures.unevenPercent, figures.driftMs);
    }
  }
}

// Reads the flags, then prints four tables from one model that is altered between them, so the
// order of the changes matters. Returns the program's exit status.
int Pacing(int argumentCount, char** arguments) {
  DisplayModel model;
  std::vector<double> rates = {50, 59.94, 60, 60.05, 75, 120, 144, 165};
  std::vector<double> draws = {1, 9};
  // Starts at 2 because arguments[1] is the word `pacing` itself.
  for (int at = 2; at < argumentCount; ++at) {
    const std::string_view flag = arguments[at];
    if (flag == "--jitter") {
      model.jitterMs = Number(at, argumentCount, arguments);
    } else if (flag == "--minutes") {
      model.minutes = Number(at, argumentCount, arguments);
    } else if (flag == "--seed") {
      model.seed = static_cast<std::uint32_t>(Number(at, argumentCount, arguments));
    } else if (flag == "--rate") {
      // Replaces the whole list, so the first two tables shrink to this one rate.
      rates = {Number(at, argumentCount, arguments)};
    } else if (flag == "--draw") {
      draws = {Number(at, argumentCount, arguments)};
    } else {
      fmt::print(stderr, "unknown: {}\n{}", flag, kHelp);
      return 2;
    }
  }
  fmt::print(
      "Following the display (swap as soon as drawn, the world drawn between two steps):\n\n");
  PrintTable(model, rates, draws);
  // Stays in force for the second table; the first relied on the model's default.
  model.followsDisplay = false;
  fmt::print("\nThe game's own 60 Hz clock, as where swaps are not paced:\n\n");
  PrintTable(model, rates, draws);
  // A swap that waits for the rasteriser, not the display: the loop must keep its own clock.
  model.paced = false;
  // Sets `followsDisplay` anew on each pass, since the second table left it false. `paced` stays
  // false for both.
  for (const bool follows : {true, false}) {
    model.followsDisplay = follows;
    fmt::print("\nSwaps not paced, the rasteriser drawing for {} ms, {}:\n\n", model.rasterMs,
               follows ? "trying whether the display paces" : "on the game's own clock");
    // The rate is fixed at 60 Hz here whatever --rate says, while --draw still applies. The
    // temporary array lives until the call returns, which is as long as the span needs it.
    PrintTable(model, std::array{60.0}, draws);
  }
  return 0;
}

}  // namespace

int main(int argumentCount, char** arguments) {
  // Checked before Google Benchmark sees the arguments, because it would reject the pacing flags
  // as unrecognised.
  if (argumentCount > 1 && std::strcmp(arguments[1], "pacing") == 0) {
    return Pacing(argumentCount, arguments);
  }
  // Google Benchmark answers --help itself, so the program's own help has to be handled before
  // Initialize.
  for (int at = 1; at < argumentCount; ++at) {
    if (std::strcmp(arguments[at], "--help") == 0 || std::strcmp(arguments[at], "-h") == 0) {
      fmt::print("{}", kHelp);
      return 0;
    }
    if (std::strcmp(arguments[at], "--help-benchmark") == 0) {
      // The library's help is reached by passing it --help under another name. The array is static
      // because `arguments` keeps a pointer to it after this block ends, and not const because
      // argv holds plain char pointers. The loop has already passed this entry, so it is not
      // mistaken for the program's own --help.
      static char benchmarkHelp[] = "--help";
      arguments[at] = benchmarkHelp;
    }
  }
  benchmark::Initialize(&argumentCount, arguments);
  // Initialize has removed the flags it knows and lowered the count, so whatever is left besides
  // the program's name is an error.
  if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
