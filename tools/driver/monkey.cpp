// `monkey STEPS`: a restless player who taps whatever can be tapped, presses back, drags about,
// waits, lets days go by, loses the network and the stores now and then, and drops the game,
// while the save is watched for balances below zero and the lobby is checked to stay within reach.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "driver/hub_fields.h"
#include "driver/screen_reader.h"
#include "driver/script.h"
#include "platform/content/values.h"

namespace {

// Values that no sequence of taps may ever bring below zero.
constexpr const char* kBalances[] = {
    "coin",           "gem", "medal", "energy", "stone", "Infinity_Medal", "SupplyKey_Plane",
    "SupplyKey_Drone"};

// Buttons that end the game rather than lead anywhere.
constexpr std::string_view kQuits[] = {"QuitGame", "Exit_Game", "ExitGame_Yes", "Quit"};

constexpr const char* kServices[] = {"network", "time",   "ads",   "ads2",
                                     "consent", "signin", "cloud", "purchases"};

// Buttons that lead home or close what is open, the surest first.
constexpr std::string_view kWaysHome[] = {"Go_Lobby", "Pause_GoHome", "Go_GameoverHome",
                                          "Pause_ExitGameConfirm", "Back_IconBar"};
constexpr std::string_view kClosings[] = {
    "Close", "Off_", "Skip_", "AdSkip", "AdFinish", "PurchaseCancel", "ConsentAccept", "GetReward"};

constexpr const char* kMissingStage = "there is no file content/stages/";

// How often the way home is tried, and at the end, and how many taps and back keys it may take.
constexpr int kStepsBetweenWaysHome = 50;
constexpr int kMostTapsHome = 40;

// With ORVALIS_MONKEY_TRACE set, what the monkey does goes to standard error as a script that does
// it again.
bool Tracing() {
  static const bool tracing = std::getenv("ORVALIS_MONKEY_TRACE") != nullptr;
  return tracing;
}

class Monkey {
 public:
  Monkey(Simulation& simulation, std::uint32_t seed) : simulation_(simulation), random_(seed) {}

  void Play(int steps) {
    for (int step = 0; step < steps; ++step) {
      try {
        if (!simulation_.IsRunning()) {
          Trace("start");
          simulation_.Start();
        }
        Act();
        CheckBalances(step);
        if ((step + 1) % kStepsBetweenWaysHome == 0 || step + 1 == steps) {
          GoHome(step);
        }
      } catch (const std::invalid_argument& problem) {
        // The campaign is written a stage at a time: a stage that is not there yet ends the game
        // as it would on a device, and the monkey starts it again.
        if (!std::string_view(problem.what()).starts_with(kMissingStage)) {
          throw;
        }
        missingStages_.insert(problem.what() + std::strlen(kMissingStage));
        ++stageCrashes_;
        Trace("kill");
        simulation_.Kill();
      }
    }
    fmt::print("monkey: {} steps, {} kills, {} ways home, {} services switched", steps, kills_,
               waysHome_, switches_);
    if (stageCrashes_ > 0) {
      fmt::print(", {} stages started with no file yet: {}", stageCrashes_,
                 fmt::join(missingStages_, " "));
    }
    fmt::print("\n");
  }

 private:
  void Act() {
    const int roll = Roll(1000);
    if (roll < 690) {
      TapSomething();
    } else if (roll < 790) {
      Trace("back");
      simulation_.Back();
    } else if (roll < 870) {
      const Vec2 from = RandomPoint();
      const Vec2 to = RandomPoint();
      const double seconds = 0.1 + Roll(10) * 0.05;
      Trace(fmt::format("drag {} {} {} {} {:.2f}", from.x, from.y, to.x, to.y, seconds));
      simulation_.Drag(from, to, seconds);
    } else if (roll < 950) {
      const double seconds = Roll(30) * 0.1;
      Trace(fmt::format("wait {:.1f}", seconds));
      simulation_.Wait(seconds);
    } else if (roll < 980) {
      // Somewhere between a minute and two days later.
      simulation_.world.Advance(60.0 * (1 + Roll(2880)));
      const DateTime now = simulation_.world.clock.UtcNow();
      Trace(fmt::format("clock {:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z\nwait 1.5", now.Year(),
                        now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second()));
      simulation_.Wait(1.5);
    } else if (roll < 997) {
      // A service goes down, or comes back; two in three of the time they work.
      const char* service = kServices[Roll(std::size(kServices))];
      const bool fails = Roll(3) == 0;
      Trace(fmt::format("service {} {}", service, fails ? "fail" : "ok"));
      simulation_.world.SetFailing(service, fails);
      ++switches_;
    } else {
      // The player swipes the game away, or the system drops it.
      Trace("kill");
      simulation_.Kill();
      ++kills_;
    }
  }

  // What was done, as script lines, with the state each began in.
  void Trace(std::string_view line) {
    if (Tracing()) {
      fmt::print(stderr, "{:<24} # {}\n", line, simulation_.IsRunning() ? StateName() : "-");
    }
  }

  void TapSomething() {
    std::vector<NamedButton> buttons = TappableButtons();
    std::erase_if(buttons, [](const NamedButton& button) {
      return std::ranges::find(kQuits, button.operation) != std::end(kQuits);
    });
    if (buttons.empty()) {
      Trace("wait 0.5");
      simulation_.Wait(0.5);
      return;
    }
    const NamedButton& chosen = buttons[Roll(static_cast<int>(buttons.size()))];
    const double seconds = 0.2 + Roll(6) * 0.1;
    Trace(fmt::format("tap {}\nwait {:.1f}", chosen.Name(), seconds));
    Tap(simulation_, chosen.operation, chosen.argument);
    simulation_.Wait(seconds);
  }

  // A balance that a save brought in below zero is the save's doing; one that the game brings
  // there is a fault.
  void CheckBalances(int step) {
    for (const char* balance : kBalances) {
      PreferenceStore& save = simulation_.Save();
      const int value = save.Has(balance) ? save.GetInt(balance, 0) : 0;
      const auto [before, isNew] = balances_.try_emplace(balance, value);
      if (value < 0 && (isNew ? step > 0 : before->second >= 0)) {
        throw DriverFailure(fmt::format("after {} steps, {} is {}", step + 1, balance, value));
      }
      before->second = value;
    }
  }

  // As a player who wants the lobby would: the buttons home, then those that close, then back.
  // Stays on the lobby afterwards, and fails when it is out of reach.
  void GoHome(int step) {
    if (!simulation_.IsRunning()) {
      Trace("start");
      simulation_.Start();
    }
    ++waysHome_;
    std::vector<std::string> tried;
    for (int tap = 0; tap < kMostTapsHome; ++tap) {
      if (StateName() == "Lobby") {
        return;
      }
      // A sure way home is always taken; a closing one in four times gives way to the back key,
      // so that two popups that open each other cannot hold the monkey.
      const auto [button, sure] = WayHome();
      if (button && (sure || Roll(4) != 0)) {
        tried.push_back(button->Name());
        Trace(fmt::format("tap {}\nwait 0.6", button->Name()));
        Tap(simulation_, button->operation, button->argument);
      } else {
        tried.emplace_back("back");
        Trace("back\nwait 0.6");
        simulation_.Back();
      }
      simulation_.Wait(0.6);
    }
    if (StateName() != "Lobby") {
      throw DriverFailure(fmt::format("after {} steps, the lobby could not be reached from {}: {}",
                                      step + 1, StateName(), fmt::join(tried, ", ")));
    }
  }

  std::pair<std::optional<NamedButton>, bool> WayHome() {
    const std::vector<NamedButton> buttons = TappableButtons();
    const auto named = [&](auto& names, bool prefix) -> std::optional<NamedButton> {
      for (std::string_view name : names) {
        for (const NamedButton& button : buttons) {
          if (prefix ? button.operation.starts_with(name) : button.operation == name) {
            return button;
          }
        }
      }
      return std::nullopt;
    };
    if (auto home = named(kWaysHome, false)) {
      return {home, true};
    }
    return {named(kClosings, true), false};
  }

  Vec2 RandomPoint() {
    return {static_cast<float>(Roll(1300) - 650), static_cast<float>(Roll(2400) - 1200)};
  }

  int Roll(std::size_t below) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(below) - 1)(random_);
  }

  Simulation& simulation_;
  std::mt19937 random_;
  int kills_ = 0;
  int waysHome_ = 0;
  int switches_ = 0;
  int stageCrashes_ = 0;
  std::set<std::string> missingStages_;
  std::map<std::string, int> balances_;
};

void MonkeyCommand(Simulation& simulation, Words& words) {
  const int steps = words.Int();
  Monkey(simulation, simulation.Seed()).Play(steps);
}

const Command kMonkey{"monkey", Command::Needs::Game, MonkeyCommand};

}  // namespace
