#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

// Driver lines that the side modes' tests share.

// On a mode's ready panel: fighter 0 and drone 0 picked.
inline constexpr std::string_view kPickFirstCraft = R"(
tap Go_PlaneMenu
tap SelectPlane 0
tap Go_DroneMenu
tap SelectDrone 0
)";

// From the ready panel through the buff screen into the flight.
inline constexpr std::string_view kTakeOff = R"(
tap Go_Buff
tap GameStart_Buff
until Gameplay 10
)";

// A save past `veteran` stages, with the flag the endless menu asks for first already chosen, on
// the screen of a sub-mode (1 bomb defence, 2 rocket dodge). `save` holds extra lines to set.
inline std::string OnEndlessScreen(int veteran, int subMode, std::string_view save = "") {
  return fmt::format(R"(
veteran {}
set Select_Flag 1
set UserFlag 1
{}
start
tap Go_Map
wait 1
tap Go_InfinityMenu
tap Go_InfinityResult {}
)",
                     veteran, save, subMode);
}
