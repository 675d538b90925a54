#pragma once

#include <exception>
#include <filesystem>
#include <string>

// What the player reads when the game cannot start: the text of a StartRefusal's key in the
// language of the system (no save can be read for the one chosen in the game), then the English
// sentence, which names the file or folder and stays readable where a box lacks the letters of a
// language. Any other failure gives its sentence alone. The texts are in text/extra/start.csv.
std::string RefusalText(const std::exception& problem, const std::filesystem::path& contentFolder);
