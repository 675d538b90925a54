/*
 * Command line of the driver, with one subcommand each for running scripts, picturing screens,
 * flying the campaign and listing texts. Each Add function only declares options and a callback;
 * the work happens inside line.parse, which fills the options and then calls the chosen callback.
 * Callbacks report failure by throwing, and main turns that into a message on standard error and
 * exit code 1.
 */
#include <iostream>
#include <sstream>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "driver/campaign.h"
#include "driver/screen_tour.h"
#include "driver/script.h"
#include "driver/text_listing.h"

namespace {

// Standard input is read to its end before the script starts, so a script typed or piped in runs
// only once the input is closed.
std::string ReadScript(const std::string& path) {
  if (path != "-") {
    return ReadFile(path);
  }
  std::ostringstream text;
  text << std::cin.rdbuf();
  return text.str();
}

// The options live in a shared_ptr that the callback copies, because parsing comes after this
// function has returned; locals bound to add_option would be gone by then.
void AddRun(CLI::App& line) {
  struct Options {
    std::uint32_t seed = 1;
    std::string dataFolder;
    std::vector<std::string> scripts;
  };
  const auto options = std::make_shared<Options>();
  CLI::App* run = line.add_subcommand("run", "Run scripts against the game");
  run->add_option("--seed", options->seed, "The seed of the game's random numbers");
  run->add_option("--data-dir", options->dataFolder, "Use this save instead of an empty one");
  run->add_option("SCRIPT", options->scripts, "A script file, or - for standard input")->required();
  run->callback([options] {
    for (const std::string& script : options->scripts) {
      // A new simulation for each script, with the same seed, so that the random numbers of one do
      // not depend on how many the scripts before it drew. A script that throws ends the whole
      // command, and those after it are not run.
      Simulation simulation(options->seed, options->dataFolder);
      RunScript(simulation, ReadScript(script), script);
      simulation.Quit();
    }
  });
}

// Exits 1 when a label is wrong anywhere.
void AddScreens(CLI::App& line) {
  const auto options = std::make_shared<ScreenTour::Options>();
  CLI::App* screens = line.add_subcommand("screens", "Picture every screen and check its labels");
  screens->add_option("--language", options->language, "The language, 0 to 9");
  screens->add_option("--seed", options->seed, "The seed of the game's random numbers");
  screens->add_option("--most", options->mostScreens, "Stop after this many screens");
  screens->add_option("DIR", options->folder, "Where the pictures go")->required();
  screens->callback([options] {
    const ScreenTour tour = ScreenTour::Run(*options);
    for (const ScreenTour::Problem& problem : tour.problems) {
      fmt::print("{}: {}: {}\n", problem.screen, problem.label, problem.what);
    }
    fmt::print("{} screens, {} problems{}\n", tour.screens.size(), tour.problems.size(),
               tour.reachedLimit ? ", and more screens than were looked for" : "");
    // Thrown only after the problems and the totals are printed, so a failing run still gives its
    // full list.
    if (!tour.problems.empty()) {
      throw std::runtime_error("some labels are wrong");
    }
  });
}

// Exits 1 when a run is not cleared.
void AddCampaign(CLI::App& line) {
  const auto options = std::make_shared<CampaignOptions>();
  // Kept apart from the options so that the callback can tell no range from a given one; with
  // none, `from` and `to` keep their preset values.
  const auto range = std::make_shared<std::vector<int>>();
  CLI::App* campaign = line.add_subcommand("campaign", "Fly every stage on every difficulty");
  campaign->add_option("--seed", options->seed, "The seed of the game's random numbers");
  campaign->add_flag("--invulnerable", options->invulnerable, "Nothing harms the fighter");
  campaign->add_flag("--idle", options->idle, "The fighter is never steered");
  campaign->add_flag("--escapes", options->escapes, "Name each enemy that leaves alive");
  campaign->add_option("--shots", options->shots, "Leave a picture of each run in this folder");
  campaign->add_option("--shot-at", options->shotAt, "Seconds of play before the picture");
  campaign->add_option("--processes", options->processes, "Runs at once; one per core if 0");
  campaign->add_option("--limit", options->limit, "Seconds of play before a run counts as stuck");
  campaign->add_flag("--bosses", options->bosses,
                     "Only the boss fights, with their lengths and a picture of each phase");
  campaign->add_option("RANGE", *range, "FROM TO, the stages to fly")->expected(0, 2);
  campaign->callback([options, range] {
    // expected(0, 2) lets a single number through the parser, so it is turned down here.
    if (range->size() == 1) {
      throw std::runtime_error("give both FROM and TO");
    }
    if (range->size() == 2) {
      // The ends are drawn in to stages 1 to 140: a range of 0 200 flies 1 to 140.
      options->from = std::max(1, (*range)[0]);
      options->to = std::min(140, (*range)[1]);
    }
    if (FlyCampaign(*options) > 0) {
      throw std::runtime_error("some runs were not cleared");
    }
  });
}

void AddTexts(CLI::App& line) {
  CLI::App* texts = line.add_subcommand("texts", "Print every text of every language");
  texts->callback([] { ListTexts(std::cout); });
}

}  // namespace

int main(int argumentCount, char** arguments) {
  try {
    CLI::App line("Runs Orvalis without a window, on a simulated clock. See docs/driver.md.");
    try {
      // Exactly one subcommand; a bare command line is a parse error rather than a silent success.
      line.require_subcommand(1);
      AddRun(line);
      AddScreens(line);
      AddCampaign(line);
      AddTexts(line);
      line.parse(argumentCount, arguments);
      return 0;
    } catch (const CLI::ParseError& answer) {
      // A request for help arrives here as a ParseError too, and exit prints the help and returns
      // 0. The inner catch has to come first: ParseError is also a std::exception, and the outer
      // handler would make every one of them a 1.
      return line.exit(answer);
    }
  } catch (const std::exception& problem) {
    fmt::print(stderr, "{}\n", problem.what());
    return 1;
  }
}
