/*
 * Finds pictures by name and remembers each one found. A Sprite holds just a pointer to the
 * catalogue's entry, and the first lookup takes the size from the file's header without decoding
 * the picture.
 */
#include "platform/render/sprite.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/engine/engine.h"

Sprite::Sprite(std::string_view name) : info_(Engine::Current().assets.sprites.Find(name)) {
  if (info_ == nullptr) {
    throw std::invalid_argument(Engine::Current().assets.MissingPicture(name));
  }
}

bool Sprite::Exists(std::string_view name) {
  return Engine::Current().assets.sprites.Find(name) != nullptr;
}

void ParseValue(std::string_view text, Sprite& value) {
  value = Sprite(text);
}

std::filesystem::path SpriteCatalog::PathOf(std::string_view name, int level) const {
  return folder_ / fmt::format("{}.{}.png", name, level);
}

const Sprite::Info* SpriteCatalog::Find(std::string_view name) {
  if (const auto found = known_.find(name); found != known_.end()) {
    return &found->second;
  }
  // A PNG gives its width and height at fixed places in its first bytes.
  std::array<char, 24> header{};
  // A failed lookup is not remembered, so the next one tries the file again.
  if (!std::ifstream(PathOf(name, 0), std::ios::binary).read(header.data(), header.size())) {
    return nullptr;
  }
  // Reads the low two bytes of a big-endian field that ends before `end`: bytes 2 and 128 make
  // 640.
  const auto lengthAt = [&](int end) {
    return static_cast<unsigned char>(header[end - 2]) * 256 +
           static_cast<unsigned char>(header[end - 1]);
  };
  // Numbers run from 0 in the order of first lookup, since the count is taken before the entry is
  // added.
  const Sprite::Info info{std::string(name), Vec2(lengthAt(20), lengthAt(24)) / kFinestZoom,
                          static_cast<int>(known_.size())};
  return &known_.emplace(name, info).first->second;
}
