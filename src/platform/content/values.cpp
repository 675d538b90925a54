/*
 * Converts text to typed values, with one ParseValue overload per type. Compound types are built
 * from simpler ones: SplitList cuts a list, each item goes back through ParseValue, and Parsed
 * wraps that call where a returned value is handier. Plain numbers end in ReadNumber, and names in
 * a lookup whose empty result Known turns into an exception. Reject words these refusals and
 * quotes the text at fault.
 */
#include "platform/content/values.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include <fmt/core.h>

namespace {

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

template <class Number, class... Base>
bool ReadNumber(std::string_view text, Number& value, Base... base) {
  // The whole text must be the number: "12px" stops before the end and fails, as do an empty text,
  // a leading space or plus sign, and a number out of range.
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, base...);
  return result.ec == std::errc() && result.ptr == end;
}

std::vector<float> Numbers(std::string_view text, std::size_t fewest, std::size_t most) {
  auto numbers = Parsed<std::vector<float>>(text);
  if (numbers.size() < fewest || numbers.size() > most) {
    Reject(text, fmt::format("{} to {} numbers", fewest, most));
  }
  return numbers;
}

template <class T>
T Known(std::optional<T> found, std::string_view text, std::string_view expected) {
  if (!found) {
    Reject(text, expected);
  }
  return *found;
}

}  // namespace

// Cut at commas, "a, ,b c" gives "a" and "b c": only spaces are trimmed, and only at the ends of a
// piece. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // The last piece has no separator after it, so the step is capped at what is left.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    if (const std::size_t first = piece.find_first_not_of(' '); first != piece.npos) {
      pieces.push_back(piece.substr(first, piece.find_last_not_of(' ') + 1 - first));
    }
  }
  return pieces;
}

std::vector<std::string_view> SplitList(std::string_view text) {
  return Split(text, text.find(',') != text.npos ? ',' : ' ');
}

void ParseValue(std::string_view text, int& value) {
  if (!ReadNumber(text, value)) {
    Reject(text, "a whole number");
  }
}

void ParseValue(std::string_view text, float& value) {
  if (!ReadNumber(text, value)) {
    Reject(text, "a number");
  }
}

void ParseValue(std::string_view text, bool& value) {
  if (text != "true" && text != "false") {
    Reject(text, "true or false");
  }
  value = text == "true";
}

void ParseValue(std::string_view text, std::string& value) {
  value = text;
}

void ParseValue(std::string_view text, Vec2& value) {
  const std::vector<float> numbers = Numbers(text, 1, 2);
  // A single number is both front and back, so "3" gives (3, 3).
  value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Vec3& value) {
  const std::vector<float> numbers = Numbers(text, 2, 3);
  value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

void ParseValue(std::string_view text, Color& value) {
  std::uint32_t bits = 0;
  const bool opaque = text.size() == 7;
  if (!text.starts_with('#') || (!opaque && text.size() != 9) ||
      !ReadNumber(text.substr(1), bits, 16)) {
    Reject(text, "a colour such as #ffcc00");
  }
  // The text #ffcc00 reads as 0xffcc00; moved up a byte and given full alpha it is 0xffcc00ff,
  // which yields 255, 204, 0 and 255 below.
  bits = opaque ? bits << 8 | 0xff : bits;
  const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
  value = Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

void ParseValue(std::string_view text, Range& value) {
  // As with a Vec2, a single number sets both ends.
  const Vec2 ends = Parsed<Vec2>(text);
  value = {ends.x, ends.y};
}

void ParseValue(std::string_view text, Rect& value) {
  const std::vector<float> numbers = Numbers(text, 4, 4);
  value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void ParseValue(std::string_view text, Ease& value) {
  value = Known(EaseNamed(text), text, "an easing");
}

void ParseValue(std::string_view text, Curve& value) {
  value.keys.clear();
  for (const std::string_view key : SplitList(text)) {
    const std::vector<std::string_view> parts = Split(key, ':');
    if (parts.size() != 2 && parts.size() != 3) {
      Reject(key, "a key such as 0.5:1 or 0.5:1:OutBack");
    }
    value.keys.push_back({Parsed<float>(parts[0]), Parsed<float>(parts[1]),
                          parts.size() == 3 ? Parsed<Ease>(parts[2]) : Ease::Linear});
  }
  // Keys with equal times count as being in order, but an empty list is refused. The value already
  // holds the new keys when this throws.
  if (value.keys.empty() || !std::ranges::is_sorted(value.keys, {}, &Curve::Key::time)) {
    Reject(text, "a list of keys in order of time");
  }
}

void ParseValue(std::string_view text, Layer& value) {
  value = Known(Layer::Find(text), text, "a layer");
}

void ParseValue(std::string_view text, Tag& value) {
  value = Known(Tag::Find(text), text, "a tag");
}

void ParseValue(std::string_view text, Template& value) {
  value = Template(text);
}
