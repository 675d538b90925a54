/*
 * Runs scripts line by line: a line is split into words, the first one or two name a command, and
 * the command takes its arguments from the rest. Commands sit in one table, which each Command
 * fills as it is constructed, so defining a constant is enough to add one. The first failure ends
 * the script and is thrown again with its line and the buttons then in reach.
 */
#include "driver/script.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "driver/screen_reader.h"
#include "platform/content/values.h"

namespace {

struct Entry {
  Command::Needs needs;
  Command::Run run;
};

// Made on first use, so it exists for whichever file's Command constants are constructed first.
std::map<std::string, Entry>& Commands() {
  static std::map<std::string, Entry> commands;
  return commands;
}

void RunLine(Simulation& simulation, Words words) {
  std::string name = words.Text();
  // One word is tried before two, so a command named by a single word hides any two-word name that
  // begins with it.
  if (!Commands().contains(name) && !words.Empty()) {
    name += " " + words.Text();
  }
  const auto command = Commands().find(name);
  if (command == Commands().end()) {
    throw DriverFailure("unknown command " + name);
  }
  if (command->second.needs == Command::Needs::Game && !simulation.IsRunning()) {
    simulation.Start();
  }
  command->second.run(simulation, words);
  // What a command printed reaches a reader at once, even one at the end of a pipe.
  std::fflush(stdout);
  // Checked once the command has taken what it wants, so a line with words to spare has already
  // had its effect when it fails.
  if (!words.Empty()) {
    throw DriverFailure("too many words: " + words.Rest());
  }
}

std::string ButtonsOf(const Simulation& simulation) {
  constexpr std::size_t kMostOfAFamily = 8;
  std::string list;
  std::map<std::string, std::size_t> seen;
  for (const NamedButton& button :
       simulation.IsRunning() ? TappableButtons() : std::vector<NamedButton>()) {
    // The ninth of a family prints as "..." and later ones not at all: twelve buttons give eight
    // names and one "...".
    if (const std::size_t count = ++seen[button.operation]; count <= kMostOfAFamily + 1) {
      list += "\n  " + (count <= kMostOfAFamily ? button.Name() : button.operation + " ...");
    }
  }
  return list;
}

// `repeat N COMMAND...`: the rest of the line, N times over.
void Repeat(Simulation& simulation, Words& words) {
  const int times = words.Int();
  // Taking the rest leaves no words over for the caller to reject, and each round parses the line
  // anew because a command uses up its words. Repeats nest: `repeat 2 repeat 3 X` runs X six
  // times.
  const std::string line = words.Rest();
  for (int time = 0; time < times; ++time) {
    RunLine(simulation, Words(line));
  }
}

// `hold SECONDS`: stands still for that long in real time, the game's clock stopped, so that a
// process watching the output can act on the game at a moment it knows.
void Hold(Simulation&, Words& words) {
  std::this_thread::sleep_for(std::chrono::duration<double>(words.Number()));
}

}  // namespace

Words::Words(std::string_view line) {
  bool quoted = false;
  bool inWord = false;
  for (const char letter : line) {
    if (!quoted && letter == '#') {
      break;
    }
    const bool blank = !quoted && (letter == ' ' || letter == '\t' || letter == '\r');
    // Quotes stay in the word, so `tap "a b" # x` gives `tap` and `"a b"`, and text from Rest()
    // splits the same way again.
    if (!blank) {
      (inWord ? words_.back() : words_.emplace_back()) += letter;
    }
    quoted = quoted != (letter == '"');
    inWord = !blank;
  }
}

std::string Words::Raw() {
  if (Empty()) {
    throw DriverFailure("a word is missing");
  }
  std::string word = std::move(words_.front());
  words_.erase(words_.begin());
  return word;
}

std::string Words::Rest() {
  return fmt::to_string(fmt::join(std::exchange(words_, {}), " "));
}

std::string Words::Text() {
  const std::string word = Raw();
  // A word of just two quotes becomes the empty text, which is how a script passes one.
  return word.size() >= 2 && word.front() == '"' ? word.substr(1, word.size() - 2) : word;
}

int Words::Int() {
  return Parsed<int>(Raw());
}

double Words::Number() {
  const std::string word = Raw();
  // Called only to reject what is no number; the value is read again as a double, since 0.1 as a
  // float is slightly off.
  Parsed<float>(word);
  return std::stod(word);
}

Command::Command(const std::string& name, Needs needs, Run run) {
  // The object itself keeps nothing; a name registered twice keeps the later entry.
  Commands()[name] = {needs, run};
}

namespace {
const Command kCommands[] = {
    {"repeat", Command::Needs::Nothing, Repeat},
    {"hold", Command::Needs::Nothing, Hold},
};
}  // namespace

void RunScript(Simulation& simulation, std::string_view script, std::string_view scriptName) {
  std::istringstream lines{std::string(script)};
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    try {
      // Blank and comment lines run nothing but still count, so the number reported matches the
      // script.
      if (const Words words(line); !words.Empty()) {
        RunLine(simulation, words);
      }
    } catch (const std::exception& problem) {
      throw DriverFailure(fmt::format("{}:{}: {}\n{}\nTappable buttons:{}", scriptName, number,
                                      line, problem.what(), ButtonsOf(simulation)));
    }
  }
}
