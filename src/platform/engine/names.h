#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One of a small set of names that the game declares as constants and content refers to. Comparing
// two is comparing numbers. Number 0 is the name of objects that were given none.
template <class Family>
class DeclaredName {
 public:
  DeclaredName() = default;
  explicit DeclaredName(std::string_view name) {
    if (const std::optional<DeclaredName> found = Find(name)) {
      number_ = found->number_;
    } else {
      Names().emplace_back(name);
      number_ = static_cast<int>(Names().size()) - 1;
    }
  }

  static std::optional<DeclaredName> Find(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    if (found == Names().end()) {
      return std::nullopt;
    }
    DeclaredName result;
    result.number_ = static_cast<int>(found - Names().begin());
    return result;
  }

  int Number() const { return number_; }
  const std::string& Name() const { return Names()[number_]; }
  bool operator==(const DeclaredName&) const = default;

 private:
  static std::vector<std::string>& Names() {
    static std::vector<std::string> names{Family::kUnnamed};
    return names;
  }

  int number_ = 0;
};

struct LayerFamily {
  static constexpr const char* kUnnamed = "Default";
};
struct TagFamily {
  static constexpr const char* kUnnamed = "Untagged";
};

// Decides what an object collides with.
using Layer = DeclaredName<LayerFamily>;

// Marks an object for FindWithTag.
using Tag = DeclaredName<TagFamily>;
