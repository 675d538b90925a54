/*
 * Builds one flat map of dotted keys from TOML files: the first file fixes which keys exist and
 * their types, and later files and overrides only replace values. Load passes each file through
 * ReadSettingsFile, the depth check and the TOML reader, then ForEachLeaf hands each value to
 * ToValue. Replace changes a declared value and its recorded place together, so that messages can
 * point at where it was set. The getters go through Get, which converts nothing.
 */
#include "platform/store/settings.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <toml++/toml.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// In the order of Settings::Value.
constexpr std::string_view kTypeNames[] = {"a text", "a whole number", "a number", "true or false",
                                           "a list of texts"};

// Replace relies on this not returning: it goes on to use an iterator that would otherwise be
// end().
[[noreturn]] void Fail(std::string_view place, std::string_view problem) {
  throw std::runtime_error(fmt::format("{}: {}", place, problem));
}

// TOML integers have 64 bits, so 3000000000 is refused rather than wrapped. Dates, and lists
// holding anything but texts, match none of the earlier kinds and fail at the last check.
Settings::Value ToValue(const toml::node& node, std::string_view key, std::string_view place) {
  if (const auto* text = node.as_string()) {
    return text->get();
  }
  if (const auto* integer = node.as_integer()) {
    if (!std::in_range<int>(integer->get())) {
      Fail(place, fmt::format("\"{}\" is too large", key));
    }
    return static_cast<int>(integer->get());
  }
  if (const auto* real = node.as_floating_point()) {
    // NaN needs its own test, as every comparison with it is false and the range check would let
    // it through. Infinity is caught by the range check.
    if (std::isnan(real->get())) {
      Fail(place, fmt::format("\"{}\" is not a number", key));
    }
    if (std::abs(real->get()) > std::numeric_limits<float>::max()) {
      Fail(place, fmt::format("\"{}\" is too large", key));
    }
    return static_cast<float>(real->get());
  }
  if (const auto* flag = node.as_boolean()) {
    return flag->get();
  }
  const toml::array* array = node.as_array();
  // toml++ never calls an empty array homogeneous, so emptiness is asked first, and [] becomes an
  // empty list.
  if (array == nullptr || !(array->empty() || array->is_homogeneous(toml::node_type::string))) {
    Fail(place, fmt::format("\"{}\" must be a text, a number, a flag or a list of texts", key));
  }
  std::vector<std::string> list;
  for (const toml::node& item : *array) {
    list.push_back(item.as_string()->get());
  }
  return list;
}

// Settings files are a few kilobytes, and their keys two or three parts deep.
constexpr std::size_t kLargestFile = std::size_t{1} << 20;
constexpr int kDeepestKey = 16;

int LineAt(std::string_view text, std::size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// The reader recurses for each part of a key, each inline table and each list, so a key of
// thousands of parts would end the game on the stack: such a text is refused before it is read.
// A key's depth counts its table's parts, its own, and the lists and inline tables around it.
// Gives the line of the first key or list too deep. What is no valid TOML is left to the reader.
std::optional<int> LineTooDeep(std::string_view text) {
  struct Nest {
    char kind;  // '[' a list, '{' an inline table
    int depth;  // of what it holds
  };
  std::vector<Nest> nests;
  int line = 1;
  int tableDepth = 0;
  // Parts of the key being read: its first letter or quote makes it 1 and each dot adds 1, so
  // a.b.c counts 3.
  int keyParts = 0;
  int valueDepth = 0;
  bool inKey = true;
  bool inHeader = false;
  // The depth a new key starts from: that of the innermost open list or inline table, or the last
  // header's outside them.
  const auto holder = [&] { return nests.empty() ? tableDepth : nests.back().depth; };
  // Skips a quoted text that starts at `at`, counting its lines; leaves `at` on its last quote.
  const auto skipText = [&](std::size_t& at) {
    const char quote = text[at];
    const bool multiLine = text.substr(at, 3) == std::string(3, quote);
    const std::size_t quotes = multiLine ? 3 : 1;
    for (at += quotes; at < text.size(); ++at) {
      // Only double quotes know escapes. The letter after a backslash is skipped, so a line end
      // there must be counted here.
      if (quote == '"' && text[at] == '\\') {
        line += static_cast<int>(at + 1 < text.size() && text[at + 1] == '\n');
        ++at;
      } else if (text[at] == '\n') {
        if (!multiLine) {
          // An unclosed one-line text stops at its line end. Stepping back lets the outer loop see
          // that line end, count it and start a new key.
          --at;
          return;
        }
        ++line;
      } else if (text.substr(at, quotes) == std::string(quotes, quote)) {
        at += quotes - 1;
        // A closing quote may stand beside the last quotes of the text.
        while (multiLine && at + 1 < text.size() && text[at + 1] == quote) {
          ++at;
        }
        return;
      }
    }
  };
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    if (letter == '\n') {
      ++line;
      if (nests.empty()) {
        inKey = true;
        inHeader = false;
        keyParts = 0;
      }
    } else if (letter == '#') {
      // Stops just before the line end, so that the next round counts it. On a last line without
      // one, the text's size ends the loop.
      at = std::min(text.find('\n', at), text.size()) - 1;
    } else if (letter == '"' || letter == '\'') {
      skipText(at);
      keyParts = std::max(keyParts, 1);
    } else if (letter == ' ' || letter == '\t' || letter == '\r') {
    } else if (inHeader) {
      if (letter == '.') {
        ++keyParts;
      } else if (letter == ']') {
        inHeader = false;
        tableDepth = std::exchange(keyParts, 0);
        at += static_cast<std::size_t>(at + 1 < text.size() && text[at + 1] == ']');
      } else {
        keyParts = std::max(keyParts, 1);
      }
      if (keyParts > kDeepestKey) {
        return line;
      }
    } else if (inKey) {
      if (letter == '[' && nests.empty() && keyParts == 0) {
        inHeader = true;
        at += static_cast<std::size_t>(at + 1 < text.size() && text[at + 1] == '[');
      } else if (letter == '.') {
        ++keyParts;
      } else if (letter == '=') {
        inKey = false;
        // Under [x.y], the key in a.b = [[1]] gives 2 + 2 = 4 here, and the two lists then raise
        // it to 5 and 6. A depth of 16 still passes, 17 does not.
        valueDepth = holder() + std::max(keyParts, 1);
      } else if (letter == '}' && !nests.empty()) {
        // Closes an inline table where a key was still expected, as in {}. One that ends after a
        // value is closed further down.
        nests.pop_back();
        inKey = false;
        valueDepth = holder();
      } else {
        keyParts = std::max(keyParts, 1);
      }
      if (holder() + keyParts > kDeepestKey) {
        return line;
      }
    } else if (letter == '[' || letter == '{') {
      // A list adds a level by itself, an inline table only through its keys: in a = {b = 1}, a
      // has depth 1 and b depth 2.
      nests.push_back({letter, valueDepth + static_cast<int>(letter == '[')});
      valueDepth = nests.back().depth;
      inKey = letter == '{';
      keyParts = 0;
      if (valueDepth > kDeepestKey) {
        return line;
      }
    } else if ((letter == ']' || letter == '}') && !nests.empty()) {
      nests.pop_back();
      valueDepth = holder();
    } else if (letter == ',' && !nests.empty()) {
      inKey = nests.back().kind == '{';
      keyParts = 0;
      valueDepth = holder();
    }
  }
  return std::nullopt;
}

// Reads only a file that is one, so that a pipe or a device under the name cannot hold the start.
std::string ReadSettingsFile(const std::filesystem::path& file) {
  // Without O_NONBLOCK, opening a pipe that nobody writes to would wait for a writer.
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      Fail(file.string(), "there is no such settings file");
    }
    Fail(file.string(), fmt::format("the settings file cannot be read ({})", std::strerror(errno)));
  }
  struct stat status {};
  const bool isFile = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  std::string text;
  if (isFile) {
    std::array<char, 1 << 16> buffer{};
    // Stops once the text has passed the limit, so at most one buffer beyond it is kept. A file of
    // exactly 1048576 bytes is accepted.
    for (ssize_t read = 0; text.size() <= kLargestFile;) {
      read = ::read(descriptor, buffer.data(), buffer.size());
      if (read < 0 && errno == EINTR) {
        continue;
      }
      if (read <= 0) {
        break;
      }
      text.append(buffer.data(), static_cast<std::size_t>(read));
    }
  }
  // Closed before the checks below, since Fail throws and nothing else would close it.
  close(descriptor);
  if (!isFile) {
    Fail(file.string(), S_ISDIR(status.st_mode) ? "this is a folder, not a settings file"
                                                : "this is not a settings file but a special file");
  }
  if (text.size() > kLargestFile) {
    Fail(fmt::format("{}:{}", file.string(), LineAt(text, kLargestFile)),
         fmt::format("the file goes on past {} kB, which no settings file needs",
                     kLargestFile / 1024));
  }
  return text;
}

// A file passes an empty place, so its failures name file and line. An override passes its own,
// and the line within its short text is not reported.
toml::table Parse(std::string_view text, const std::string& name, std::string_view place) {
  if (const std::optional<int> line = LineTooDeep(text)) {
    Fail(place.empty() ? fmt::format("{}:{}", name, *line) : place,
         fmt::format("a key is nested deeper than {} tables and lists", kDeepestKey));
  }
  try {
    return toml::parse(text, name);
  } catch (const toml::parse_error& error) {
    Fail(place.empty() ? fmt::format("{}:{}", name, error.source().begin.line) : place,
         error.description());
  }
}

toml::table ParseFile(const std::filesystem::path& file) {
  return Parse(ReadSettingsFile(file), file.string(), "");
}

// A value rows under [shop.list] is visited as shop.list.rows. A list is visited whole, an empty
// table not at all. The depth check in Parse bounds the recursion.
void ForEachLeaf(const toml::table& table, const std::string& prefix,
                 const std::function<void(const std::string&, const toml::node&)>& visit) {
  for (const auto& [name, node] : table) {
    const std::string key = prefix + std::string(name.str());
    if (const toml::table* inner = node.as_table()) {
      ForEachLeaf(*inner, key + ".", visit);
    } else {
      visit(key, node);
    }
  }
}

}  // namespace

Settings Settings::Load(const std::vector<std::filesystem::path>& files) {
  Settings settings;
  for (const std::filesystem::path& file : files) {
    ForEachLeaf(ParseFile(file), "", [&](const std::string& key, const toml::node& node) {
      const std::string place = fmt::format("{}:{}", file.string(), node.source().begin.line);
      // Compares addresses, not paths, so only the first entry declares, even if its path is
      // listed again.
      if (&file == &files.front()) {
        settings.values.emplace(key, ToValue(node, key, place));
        settings.places.insert_or_assign(key, place);
      } else {
        settings.Replace(key, ToValue(node, key, place), place);
      }
    });
  }
  return settings;
}

// Wrapping the value in a one-key document puts it under the same grammar and type checks as a
// file's values.
void Settings::Override(std::string_view key, std::string_view tomlValue) {
  const std::string place = fmt::format("{} = {}", key, tomlValue);
  const toml::table table = Parse(fmt::format("value = {}", tomlValue), "", place);
  Replace(key, ToValue(table.at("value"), key, place), place);
}

// The declared type decides. Where the first file says 1.5, a later 2 becomes 2.0; where it says
// 1, a later 1.5 is refused, so a key meant for fractions is declared as 1.0. A refused value
// leaves the old one and its place unchanged.
void Settings::Replace(std::string_view key, Value value, std::string_view place) {
  const auto declared = values.find(key);
  if (declared == values.end()) {
    Fail(place, fmt::format("there is no setting \"{}\"", key));
  }
  if (std::holds_alternative<float>(declared->second) && std::holds_alternative<int>(value)) {
    value = static_cast<float>(std::get<int>(value));
  }
  if (value.index() != declared->second.index()) {
    Fail(place, fmt::format("\"{}\" must be {}", key, kTypeNames[declared->second.index()]));
  }
  declared->second = std::move(value);
  places.insert_or_assign(std::string(key), std::string(place));
}

// The reference points into values, so it shows later changes to that entry. The public getters
// return copies.
template <typename T>
const T& Settings::Get(std::string_view key) const {
  const auto found = values.find(key);
  if (found == values.end()) {
    throw std::runtime_error(fmt::format("There is no setting \"{}\".", key));
  }
  if (!std::holds_alternative<T>(found->second)) {
    throw std::runtime_error(
        fmt::format("The setting \"{}\" must be {}.", key, kTypeNames[Value(T{}).index()]));
  }
  return std::get<T>(found->second);
}

bool Settings::Has(std::string_view key) const {
  return values.contains(key);
}

std::string Settings::Text(std::string_view key) const {
  return Get<std::string>(key);
}

int Settings::Int(std::string_view key) const {
  return Get<int>(key);
}

float Settings::Float(std::string_view key) const {
  return Get<float>(key);
}

bool Settings::Flag(std::string_view key) const {
  return Get<bool>(key);
}

std::vector<std::string> Settings::List(std::string_view key) const {
  return Get<std::vector<std::string>>(key);
}

std::vector<std::string> Settings::NonEmptyList(std::string_view key) const {
  std::vector<std::string> list = List(key);
  if (list.empty()) {
    Fail(PlaceOf(key), fmt::format("\"{}\" may not be empty", key));
  }
  return list;
}

std::string Settings::PlaceOf(std::string_view key) const {
  const auto place = places.find(key);
  return place != places.end() ? place->second : std::string(key);
}
