#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "platform/platform.h"

// Every object under `object` with its place, state and components, one a line, indented by
// depth: two trees that outline alike were made alike.
inline void Outline(const Object& object, int depth, std::vector<std::string>& lines) {
  std::string line =
      fmt::format("{}{} {}{} at {} {} {}", std::string(depth, ' '), object.name,
                  object.IsActiveSelf() ? "on" : "off", object.IsActive() ? "" : " (hidden)",
                  object.localPosition.x, object.localPosition.y, object.localPosition.z);
  for (const auto& component : object.Components()) {
    const Component& made = *component;
    line += fmt::format(" {}{}", typeid(made).name(), made.IsLive() ? "+" : "-");
  }
  lines.push_back(std::move(line));
  for (const auto& child : object.Children()) {
    Outline(*child, depth + 1, lines);
  }
}
