#include <iostream>
#include <sstream>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "driver/script.h"

namespace {

std::string ReadScript(const std::string& path) {
  if (path != "-") {
    return ReadFile(path);
  }
  std::ostringstream text;
  text << std::cin.rdbuf();
  return text.str();
}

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
      Simulation simulation(options->seed, options->dataFolder);
      RunScript(simulation, ReadScript(script), script);
      simulation.Quit();
    }
  });
}

}  // namespace

int main(int argumentCount, char** arguments) {
  CLI::App line("Runs Orvalis without a window, on a simulated clock. See docs/driver.md.");
  try {
    line.require_subcommand(1);
    AddRun(line);
    line.parse(argumentCount, arguments);
    return 0;
  } catch (const CLI::ParseError& answer) {
    return line.exit(answer);
  } catch (const std::exception& problem) {
    fmt::print(stderr, "{}\n", problem.what());
    return 1;
  }
}
