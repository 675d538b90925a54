#pragma once

#include <filesystem>
#include <string_view>

// Where an application keeps its saves: under $XDG_DATA_HOME, else ~/.local/share. The folder may
// not exist yet.
std::filesystem::path UserDataFolder(std::string_view application = "orvalis");

// Where the player's own settings are: under $XDG_CONFIG_HOME, else ~/.config.
std::filesystem::path UserConfigFolder(std::string_view application = "orvalis");
