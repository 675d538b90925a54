#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What differs between editions and installations: identifiers, addresses and prices, read from
// TOML files. A key is its table and name joined by dots, as in "save.integrity_keys". Every
// failure, including asking for a missing key or the wrong type, throws std::runtime_error.
class Settings {
 public:
  using Value = std::variant<std::string, int, float, bool, std::vector<std::string>>;

  // The first file declares every key and its type; later files override values. An error names
  // its file and line.
  static Settings Load(const std::vector<std::filesystem::path>& files);

  bool Has(std::string_view key) const;
  std::string Text(std::string_view key) const;
  int Int(std::string_view key) const;
  float Float(std::string_view key) const;
  bool Flag(std::string_view key) const;
  std::vector<std::string> List(std::string_view key) const;
  // A list that may not be empty: an empty one is refused with the file and line that set it.
  std::vector<std::string> NonEmptyList(std::string_view key) const;

  // Where the value was last set: a file and line, or the override that set it.
  std::string PlaceOf(std::string_view key) const;

  // The value is written as in a file: 12, 1.5, true, "text" or ["a", "b"].
  void Override(std::string_view key, std::string_view tomlValue);

 private:
  template <typename T>
  const T& Get(std::string_view key) const;
  void Replace(std::string_view key, Value value, std::string_view place);

  std::map<std::string, Value, std::less<>> values;
  // Where each value was last set: a file and line, or an override.
  std::map<std::string, std::string, std::less<>> places;
};
