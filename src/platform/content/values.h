#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/content/template.h"
#include "platform/engine/ease.h"
#include "platform/engine/math.h"
#include "platform/engine/names.h"

// How attribute texts become field values. Each overload throws std::invalid_argument. A type of
// the game's own becomes a field by adding an overload beside it.

void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, std::string& value);
void ParseValue(std::string_view text, Vec2& value);   // "x y", or one number for both
void ParseValue(std::string_view text, Vec3& value);   // "x y z" or "x y"
void ParseValue(std::string_view text, Color& value);  // "#rrggbb" or "#rrggbbaa"
void ParseValue(std::string_view text, Range& value);
void ParseValue(std::string_view text, Rect& value);  // "left bottom right top"
void ParseValue(std::string_view text, Ease& value);
void ParseValue(std::string_view text, Curve& value);
void ParseValue(std::string_view text, Layer& value);
void ParseValue(std::string_view text, Tag& value);
void ParseValue(std::string_view text, Template& value);

// The pieces between separators, trimmed, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The items of a list: separated by commas if it has any, and by spaces otherwise.
std::vector<std::string_view> SplitList(std::string_view text);

// An enumeration by its number. Binder::Choice reads one by name.
template <class Enum>
  requires std::is_enum_v<Enum>
void ParseValue(std::string_view text, Enum& value) {
  int number = 0;
  ParseValue(text, number);
  value = static_cast<Enum>(number);
}

template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view item : SplitList(text)) {
    ParseValue(item, values.emplace_back());
  }
}

template <class T, std::size_t Count>
void ParseValue(std::string_view text, std::array<T, Count>& values) {
  const std::vector<std::string_view> items = SplitList(text);
  if (items.size() != Count) {
    throw std::invalid_argument("expected " + std::to_string(Count) + " items");
  }
  for (std::size_t index = 0; index < Count; ++index) {
    ParseValue(items[index], values[index]);
  }
}

template <class T>
T Parsed(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}
