#include "platform/engine/assets.h"

Assets::Assets(const std::filesystem::path& folder)
    : content(folder / "content"),
      sprites(folder / "baked/art"),
      clipFolder(folder / "baked/sound") {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(clipFolder)) {
    clips.insert(entry.path().lexically_relative(clipFolder).replace_extension());
  }
}

std::filesystem::path Assets::ExecutableFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}
