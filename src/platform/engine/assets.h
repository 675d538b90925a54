#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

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

  // Why there is no clip or picture of that name: no score or SVG for it under content/, or one
  // that the build has not made into a clip or a picture yet.
  std::string MissingClip(std::string_view name) const;
  std::string MissingPicture(std::string_view name) const;

  ContentLibrary content;
  SpriteCatalog sprites;
  Typesetter typesetter;
  std::filesystem::path clipFolder;
  std::set<std::string> clips;

 private:
  std::string Missing(std::string_view kind, const std::string& source) const;

  std::filesystem::path folder_;
};
