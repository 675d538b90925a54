#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// An element of a content file after its templates, repeats and expressions have been expanded.
// A kind that starts with a capital is a component; the children of one are its own data.
struct Blueprint {
  struct Attribute {
    std::string name;
    std::string value;
  };

  std::string kind;
  std::vector<Attribute> attributes;
  std::vector<Blueprint> children;
  std::string_view file;
  int line = 0;

  bool IsComponent() const { return kind.front() >= 'A' && kind.front() <= 'Z'; }
  const std::string* Find(std::string_view name) const;
  void Set(const Attribute& attribute);
};

// A mistake in a content file.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string_view file, int line, std::string_view problem);
};
