#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/math.h"

// A picture from content/art, named by its path without the ending, such as "icons/coin". It is
// only a name and a size: the pixels are loaded when it is first drawn.
class Sprite {
 public:
  struct Info {
    std::string name;
    Vec2 size;
    int number;
  };

  Sprite() = default;

  // Throws std::invalid_argument when there is no such picture.
  explicit Sprite(std::string_view name);

  static bool Exists(std::string_view name);

  explicit operator bool() const { return info_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const { return info_->name; }
  int Number() const { return info_->number; }

  // In canvas units.
  Vec2 Size() const { return info_->size; }

 private:
  const Info* info_ = nullptr;
};

void ParseValue(std::string_view text, Sprite& value);

// The pictures that the build has baked. Each exists at two levels of detail; level 0 has
// kFinestZoom pixels to a canvas unit, and each further level half as many.
class SpriteCatalog {
 public:
  static constexpr float kFinestZoom = 0.75f;
  static constexpr int kBakedLevels = 2;

  explicit SpriteCatalog(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const Sprite::Info* Find(std::string_view name);
  std::filesystem::path PathOf(std::string_view name, int level) const;

 private:
  std::filesystem::path folder_;
  std::map<std::string, Sprite::Info, std::less<>> known_;
};
