#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Visits every screen and popup that taps can reach, from an empty save and from a seasoned
// player's, writes a picture of each and checks its labels.
struct ScreenTour {
  struct Options {
    std::filesystem::path folder;
    int language = 0;
    std::uint32_t seed = 1;

    // Screens beyond these are not looked for; a tour that reaches the limit says so.
    int mostScreens = 400;
    int mostTaps = 8;
  };

  struct Problem {
    std::string screen;
    std::string label;
    std::string what;
  };

  // The screens found, by the name of their picture, and what is wrong on them.
  std::vector<std::string> screens;
  std::vector<Problem> problems;
  bool reachedLimit = false;

  static ScreenTour Run(const Options& options);
};
