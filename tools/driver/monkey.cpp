// `monkey STEPS`: a restless player who taps whatever can be tapped, presses back, drags about,
// waits and lets days go by, while the save is watched for balances below zero.

#include <random>

#include <fmt/format.h>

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

class Monkey {
 public:
  Monkey(Simulation& simulation, std::uint32_t seed) : simulation_(simulation), random_(seed) {}

  void Play(int steps) {
    for (int step = 0; step < steps; ++step) {
      if (!simulation_.IsRunning()) {
        simulation_.Start();
      }
      Act();
      CheckBalances(step);
    }
  }

 private:
  void Act() {
    const int roll = Roll(100);
    if (roll < 70) {
      TapSomething();
    } else if (roll < 80) {
      simulation_.Back();
    } else if (roll < 88) {
      const Vec2 from = RandomPoint();
      simulation_.Drag(from, RandomPoint(), 0.1 + Roll(10) * 0.05);
    } else if (roll < 96) {
      simulation_.Wait(Roll(30) * 0.1);
    } else {
      // Somewhere between a minute and two days later.
      simulation_.world.Advance(60.0 * (1 + Roll(2880)));
      simulation_.Wait(1.5);
    }
  }

  void TapSomething() {
    std::vector<NamedButton> buttons = TappableButtons();
    std::erase_if(buttons, [](const NamedButton& button) {
      return std::ranges::find(kQuits, button.operation) != std::end(kQuits);
    });
    if (buttons.empty()) {
      simulation_.Wait(0.5);
      return;
    }
    const NamedButton& chosen = buttons[Roll(static_cast<int>(buttons.size()))];
    Tap(simulation_, chosen.operation, chosen.argument);
    simulation_.Wait(0.2 + Roll(6) * 0.1);
  }

  void CheckBalances(int step) {
    for (const char* balance : kBalances) {
      if (simulation_.Save().Has(balance) && simulation_.Save().GetInt(balance, 0) < 0) {
        throw DriverFailure(fmt::format("after {} steps, {} is {}", step + 1, balance,
                                        simulation_.Save().GetInt(balance, 0)));
      }
    }
  }

  Vec2 RandomPoint() {
    return {static_cast<float>(Roll(1300) - 650), static_cast<float>(Roll(2400) - 1200)};
  }

  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

  Simulation& simulation_;
  std::mt19937 random_;
};

void MonkeyCommand(Simulation& simulation, Words& words) {
  const int steps = words.Int();
  Monkey(simulation, simulation.Seed()).Play(steps);
}

const Command kMonkey{"monkey", Command::Needs::Game, MonkeyCommand};

}  // namespace
