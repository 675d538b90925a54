#include "platform/engine/options.h"

#include <CLI/CLI.hpp>

#include "platform/store/folders.h"

LaunchOptions ReadLaunchOptions(int argumentCount, char** arguments, const std::string& version) {
  LaunchOptions options{.dataFolder = UserDataFolder()};
  CLI::App line(version);
  line.set_version_flag("--version", version);
  line.add_option("--data-dir", options.dataFolder, "Where the save is kept")
      ->capture_default_str();
  // A file that is missing, or no file, is refused in a box with the other mistakes of settings.
  line.add_option("--settings", options.settingsFile, "A TOML file that overrides settings");
  line.add_flag("--timings", options.timings,
                "Print when the first frame and the main scene came, and every slow frame");
  try {
    line.parse(argumentCount, arguments);
  } catch (const CLI::ParseError& answer) {
    options.exitCode = line.exit(answer);
  }
  return options;
}
