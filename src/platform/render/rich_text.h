#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

// A text with its tags <b>, <size=N> and <color=...> taken out. Tags nest; anything else between
// angle brackets is plain text.
struct RichText {
  struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::optional<float> size;
    std::optional<Color> color;
  };

  std::string plain;

  // Outer spans come before the ones inside them.
  std::vector<Span> spans;

  static RichText Parse(std::string_view tagged);
};
