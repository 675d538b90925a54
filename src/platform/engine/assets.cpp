/*
 * Finds the game's content and built data under one folder and explains what is absent. Clip names
 * are collected once, at construction, while the messages about missing items look at the source
 * folder when asked.
 */
#include "platform/engine/assets.h"

#include <fmt/format.h>

Assets::Assets(const std::filesystem::path& folder)
    : content(folder / "content"),
      sprites(folder / "baked/art"),
      clipFolder(folder / "baked/sound"),
      folder_(folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(clipFolder)) {
    // A file ui/click.ext under the clip folder becomes the name "ui/click".
    clips.insert(entry.path().lexically_relative(clipFolder).replace_extension());
  }
}

std::filesystem::path Assets::ExecutableFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string Assets::MissingClip(std::string_view name) const {
  return Missing("sound", fmt::format("sound/{}.score", name));
}

std::string Assets::MissingPicture(std::string_view name) const {
  return Missing("picture", fmt::format("art/{}.svg", name));
}

std::string Assets::Missing(std::string_view kind, const std::string& source) const {
  // If the source exists, only the build step is lacking; otherwise there is nothing of that name
  // to build.
  if (std::filesystem::exists(content.Folder() / source)) {
    return fmt::format("content/{} is not built yet: cmake --build {} builds it", source,
                       folder_.string());
  }
  return fmt::format("there is no {} content/{}", kind, source);
}
