#pragma once

#include <span>
#include <string_view>

// The saved values that a cloud backup carries, in the order of its document. The order is the
// format: a restore reads the first kCloudValuesByPosition values by position alone, so an entry
// is never removed or moved, and a value added later goes at the end, where it is read by name.
enum class CloudType { Int, Float, Text };

struct CloudValue {
  constexpr CloudValue(std::string_view name, CloudType type)
      : attribute(name), key(name), type(type) {}
  constexpr CloudValue(std::string_view attribute, std::string_view key, CloudType type)
      : attribute(attribute), key(key), type(type) {}

  // The name in the document, which differs from the saved name only for the stage records.
  std::string_view attribute;
  std::string_view key;
  CloudType type;
};

inline constexpr int kCloudValueCount = 659;
inline constexpr int kCloudValuesByPosition = 651;

std::span<const CloudValue, kCloudValueCount> CloudValues();
