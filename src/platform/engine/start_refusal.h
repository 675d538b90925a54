#pragma once

#include <stdexcept>
#include <string>
#include <utility>

// Why the game cannot start: a sentence for the standard error, and the key of the text that tells
// the player in their own language.
class StartRefusal : public std::runtime_error {
 public:
  StartRefusal(std::string textKey, const std::string& sentence)
      : std::runtime_error(sentence), textKey(std::move(textKey)) {}

  std::string textKey;
};
