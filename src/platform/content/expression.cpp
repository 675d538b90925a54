/*
 * Replaces the {...} parts of a text with variables or the results of expressions. Substitute
 * finds the braces, and an Evaluator consumes the source from the front of rest_ through methods
 * that call the next tighter level, from Conditional down to Primary. Values travel between levels
 * as text and become numbers where an operator needs them. Parsing and evaluation are one pass, so
 * a branch that is not chosen is still evaluated and can still throw std::invalid_argument.
 */
#include "platform/content/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

namespace {

// The whole text must be a number, so "12px" and an empty text are none.
std::optional<double> AsNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number)
                                                                  : std::nullopt;
}

double Number(const std::string& text) {
  if (const std::optional<double> number = AsNumber(text)) {
    return *number;
  }
  throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

std::string Text(double number) {
  constexpr double kNoise = 1e-9;
  // Ten digits hide rounding errors, so 0.1 + 0.2 gives "0.3", and the threshold turns the tiny
  // result of cos(90) into "0".
  return fmt::format("{:.10g}", std::abs(number) < kNoise ? 0 : number);
}

std::string Truth(bool value) {
  return value ? "true" : "false";
}

// A recursive-descent evaluator in which every value is a text.
class Evaluator {
 public:
  Evaluator(std::string_view source, const VariableLookup& lookup)
      : rest_(source), lookup_(lookup) {}

  std::string Whole() {
    std::string value = Conditional();
    // A colon that no condition has claimed pads with zeros: with level at 7, {level:3} gives
    // "007".
    if (Take(":")) {
      value = fmt::format("{:0{}}", std::lround(Number(value)), std::lround(Number(Primary())));
    }
    SkipSpaces();
    if (!rest_.empty()) {
      throw std::invalid_argument(fmt::format("cannot read \"{}\"", rest_));
    }
    return value;
  }

 private:
  std::string Conditional() {
    std::string condition = Logical();
    if (!Take("?")) {
      return condition;
    }
    std::string whenTrue = Conditional();
    Expect(":");
    std::string whenFalse = Conditional();
    return IsTrue(condition) ? whenTrue : whenFalse;
  }

  std::string Logical() {
    std::string value = Conjunction();
    // The space in "or " keeps a name such as "order" from matching.
    while (Take("||") || Take("or ")) {
      // The right side is parsed first because || would skip it when the left is true, leaving its
      // text unread. Conjunction does the same for &&.
      value = Truth(IsTrue(Conjunction()) || IsTrue(value));
    }
    return value;
  }

  std::string Conjunction() {
    std::string value = Comparison();
    while (Take("&&") || Take("and ")) {
      value = Truth(IsTrue(Comparison()) && IsTrue(value));
    }
    return value;
  }

  std::string Comparison() {
    std::string left = Sum();
    // Two-character signs come first, or "<=" would be taken as "<" with "=" left over.
    for (const std::string_view sign : {"==", "!=", "<=", ">=", "<", ">"}) {
      if (!Take(sign)) {
        continue;
      }
      const std::string right = Sum();
      // Numbers match by value, so "1.0" equals "1".
      const bool equal = left == right || (AsNumber(left) && AsNumber(left) == AsNumber(right));
      if (sign == "==" || sign == "!=") {
        return Truth(equal == (sign == "=="));
      }
      // Equal sides satisfy just "<=" and ">=". For 3 > 2, the test 3 < 2 is false and the sign
      // does not start with "<", so false == false gives true.
      return Truth(equal ? sign.size() == 2 : (Number(left) < Number(right)) == (sign[0] == '<'));
    }
    return left;
  }

  std::string Sum() {
    std::string value = Product();
    // The loop groups from the left: 7 - 2 - 1 is 4.
    while (true) {
      if (Take("+")) {
        value = Text(Number(value) + Number(Product()));
      } else if (Take("-")) {
        value = Text(Number(value) - Number(Product()));
      } else {
        return value;
      }
    }
  }

  std::string Product() {
    std::string value = Primary();
    while (true) {
      if (Take("*")) {
        value = Text(Number(value) * Number(Primary()));
      } else if (Take("/")) {
        value = Text(Number(value) / Number(Primary()));
      } else if (Take("%")) {
        // fmod keeps the sign of the left side: -7 % 3 is -1.
        value = Text(std::fmod(Number(value), Number(Primary())));
      } else {
        return value;
      }
    }
  }

  std::string Primary() {
    if (Take("-")) {
      return Text(-Number(Primary()));
    }
    if (Take("!")) {
      return Truth(!IsTrue(Primary()));
    }
    if (Take("(")) {
      std::string value = Conditional();
      Expect(")");
      return value;
    }
    if (Take("'")) {
      std::string value(TakeWhile([](char letter) { return letter != '\''; }));
      Expect("'");
      return value;
    }
    // Numbers are read as words too, and a variable of that name is looked up before the word is
    // tried as a number.
    const std::string_view word = TakeWhile([](unsigned char letter) {
      return std::isalnum(letter) != 0 || letter == '_' || letter == '.';
    });
    if (Take("(")) {
      return Call(word);
    }
    if (const std::string* value = lookup_(word)) {
      return *value;
    }
    if (AsNumber(word)) {
      return std::string(word);
    }
    throw std::invalid_argument(fmt::format("unknown variable \"{}\"", word));
  }

  std::string Call(std::string_view function) {
    std::vector<std::string> arguments{Conditional()};
    while (Take(",")) {
      arguments.push_back(Conditional());
    }
    Expect(")");
    const double first = Number(arguments.front());
    // The index wraps: pick(4, 'a', 'b', 'c') has 4 % 3 = 1 and returns 'b'. A negative index
    // matches no function here and ends in the throw below.
    if (function == "pick" && arguments.size() > 1 && first >= 0) {
      return arguments[1 + static_cast<std::size_t>(first) % (arguments.size() - 1)];
    }
    if (function == "min" || function == "max") {
      const double second = Number(arguments.back());
      return Text(function == "min" ? std::min(first, second) : std::max(first, second));
    }
    if (function == "floor" || function == "abs") {
      return Text(function == "floor" ? std::floor(first) : std::abs(first));
    }
    if (function == "sin" || function == "cos") {
      // Angles are given in degrees, so sin(30) is 0.5.
      const double radians = first * std::numbers::pi / 180;
      return Text(function == "sin" ? std::sin(radians) : std::cos(radians));
    }
    throw std::invalid_argument(fmt::format("cannot call \"{}\"", function));
  }

  template <class Test>
  std::string_view TakeWhile(Test test) {
    const std::string_view taken(rest_.begin(), std::ranges::find_if_not(rest_, test));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  void SkipSpaces() {
    TakeWhile([](char letter) { return letter == ' '; });
  }

  // Leading spaces are dropped even when the token is not there, so a failed Take still leaves
  // rest_ at the next token.
  bool Take(std::string_view token) {
    SkipSpaces();
    const bool found = rest_.starts_with(token);
    rest_.remove_prefix(found ? token.size() : 0);
    return found;
  }

  void Expect(std::string_view token) {
    if (!Take(token)) {
      throw std::invalid_argument(fmt::format("expected {} before \"{}\"", token, rest_));
    }
  }

  std::string_view rest_;
  const VariableLookup& lookup_;
};

}  // namespace

// This compares text, so "0.0" is true, while a computed zero is written as "0" by Text and is
// false.
bool IsTrue(std::string_view text) {
  return !text.empty() && text != "0" && text != "false";
}

// With i at 2, "row{i}_{i+1}" becomes "row2_3". Inserted values are not scanned again, so braces
// in them stay as they are.
std::string Substitute(std::string_view text, const VariableLookup& lookup) {
  std::string result;
  for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    // The first closing brace ends the expression, even between quotes.
    const std::size_t close = text.find('}', open);
    if (close == text.npos) {
      throw std::invalid_argument("a { is never closed");
    }
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const std::string* variable = lookup(inside);
    result += text.substr(0, open);
    result += variable != nullptr ? *variable : Evaluator(inside, lookup).Whole();
    text.remove_prefix(close + 1);
  }
  return result += text;
}
