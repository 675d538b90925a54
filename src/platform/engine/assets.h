#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "platform/content/content_library.h"
#include "platform/render/sprite.h"
#include "platform/render/typesetter.h"

// Everything that the game is made of apart from its code. It is the same for every run of the
// engine, so it outlives them.
struct Assets {
  // `folder` holds the sources in content/ and what the build made of them in baked/.
  explicit Assets(const std::filesystem::path& folder = ExecutableFolder());

  static std::filesystem::path ExecutableFolder();

  bool HasClip(const std::string& name) const { return clips.contains(name); }

  ContentLibrary content;
  SpriteCatalog sprites;
  Typesetter typesetter;
  std::filesystem::path clipFolder;
  std::set<std::string> clips;
};
