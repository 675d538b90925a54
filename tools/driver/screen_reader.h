#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/simulation.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

// What a player would find on the screen of the running game, and how to tap it.

// A button under the name by which scripts know it: an operation and, in a family, which one.
struct NamedButton {
  Ref<Button> button;
  std::string operation;
  std::string argument;

  std::string Name() const { return argument.empty() ? operation : operation + " " + argument; }
};

// The shown, enabled buttons that a finger can reach, if need be after scrolling.
std::vector<NamedButton> TappableButtons();

// Scrolls the button into view and taps it. Throws DriverFailure, saying why, when it is hidden,
// covered or disabled. Without an argument, the first of a family that can be tapped.
void Tap(Simulation& simulation, std::string_view operation, std::string_view argument = "");

std::vector<Label*> VisibleLabels();

// Their texts without tags, the empty ones aside.
std::vector<std::string> VisibleTexts();
