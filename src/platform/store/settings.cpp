#include "platform/store/settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

// In the order of Settings::Value.
constexpr std::string_view kTypeNames[] = {"a text", "a whole number", "a number", "true or false",
                                           "a list of texts"};

[[noreturn]] void Fail(std::string_view place, std::string_view problem) {
  throw std::runtime_error(fmt::format("{}: {}", place, problem));
}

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
    if (!std::isfinite(real->get()) || std::abs(real->get()) > std::numeric_limits<float>::max()) {
      Fail(place, fmt::format("\"{}\" is too large", key));
    }
    return static_cast<float>(real->get());
  }
  if (const auto* flag = node.as_boolean()) {
    return flag->get();
  }
  const toml::array* array = node.as_array();
  if (array == nullptr || !(array->empty() || array->is_homogeneous(toml::node_type::string))) {
    Fail(place, fmt::format("\"{}\" must be a text, a number, a flag or a list of texts", key));
  }
  std::vector<std::string> list;
  for (const toml::node& item : *array) {
    list.push_back(item.as_string()->get());
  }
  return list;
}

toml::table ParseFile(const std::filesystem::path& file) {
  if (!is_regular_file(file)) {
    Fail(file.string(), "there is no such settings file");
  }
  try {
    return toml::parse_file(file.string());
  } catch (const toml::parse_error& error) {
    Fail(fmt::format("{}:{}", file.string(), error.source().begin.line), error.description());
  }
}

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

void Settings::Override(std::string_view key, std::string_view tomlValue) {
  const std::string place = fmt::format("{} = {}", key, tomlValue);
  try {
    const toml::table table = toml::parse(fmt::format("value = {}", tomlValue));
    Replace(key, ToValue(table.at("value"), key, place), place);
  } catch (const toml::parse_error& error) {
    Fail(place, error.description());
  }
}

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
