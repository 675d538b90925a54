#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/simulation.h"

// One line of a script, less its command's name.
class Words {
 public:
  explicit Words(std::string_view line);

  bool Empty() const { return words_.empty(); }

  // Each takes the next word, and throws DriverFailure when there is none or it does not fit.
  std::string Text();
  int Int();
  double Number();
  double NumberOr(double fallback) { return Empty() ? fallback : Number(); }

  // The next word as written, with its quotes.
  std::string Raw();

  // All that is left, as written.
  std::string Rest();

 private:
  std::vector<std::string> words_;
};

// A command of the script language. A file adds its own by defining constants of this type.
class Command {
 public:
  // Whether the command starts the game again after `restart` or `kill`.
  enum class Needs { Nothing, Game };
  using Run = void (*)(Simulation&, Words&);

  // A name has one word or two: "tap", "expect value".
  Command(const std::string& name, Needs needs, Run run);
};

// Runs a script, one command a line. Throws DriverFailure with the line, what was expected and
// found, and the buttons that could have been tapped.
void RunScript(Simulation& simulation, std::string_view script,
               std::string_view scriptName = "script");
