#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The game's own text files, read from the content folder as the game reads them.
inline std::string ReadContent(std::string_view path) {
  std::ostringstream text;
  text << std::ifstream(std::filesystem::path(ORVALIS_CONTENT) / path).rdbuf();
  return text.str();
}

// The files of keyed texts beside the numbered tables, as paths inside the content folder.
inline std::vector<std::string> ExtraFiles() {
  const std::filesystem::path content = ORVALIS_CONTENT;
  std::vector<std::string> paths;
  for (const auto& file : std::filesystem::directory_iterator(content / "text/extra")) {
    paths.push_back(file.path().lexically_relative(content));
  }
  return paths;
}
