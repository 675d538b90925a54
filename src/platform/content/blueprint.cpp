#include "platform/content/blueprint.h"

#include <algorithm>

#include <fmt/core.h>

const std::string* Blueprint::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found != attributes.end() ? &found->value : nullptr;
}

void Blueprint::Set(const Attribute& attribute) {
  std::erase_if(attributes, [&](const Attribute& old) { return old.name == attribute.name; });
  // An empty value is no value, which lets a template pass on a parameter that was left out.
  if (!attribute.value.empty()) {
    attributes.push_back(attribute);
  }
}

ContentError::ContentError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("content/{}.xml:{}: {}", file, line, problem)) {}
