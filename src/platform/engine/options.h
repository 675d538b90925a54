#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What the command line asks of the game.
struct LaunchOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path settingsFile;
  // Report on standard error when the first frame and the main scene came, and each slow frame.
  bool timings = false;

  // Set when the command line has been answered already: help, the version, or a mistake.
  std::optional<int> exitCode;
};

LaunchOptions ReadLaunchOptions(int argumentCount, char** arguments, const std::string& version);
