#include "platform/engine/assets.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/scratch_folder.h"

namespace {

// A name with no source behind it is a mistake in the file that uses it; a source that the build
// has not made into a clip or a picture yet only wants a build.
TEST(Assets, SayWhetherAMissingClipOrPictureWantsABuild) {
  ScratchFolder folder;
  for (const char* made :
       {"content/sound/effects", "content/art/icons", "baked/sound", "baked/art"}) {
    std::filesystem::create_directories(folder.path / made);
  }
  folder.Write("content/sound/effects/ping.score", "loudness -20\n");
  folder.Write("content/art/icons/bell.svg", "<svg/>");
  const Assets assets(folder.path);
  const std::string build = fmt::format("cmake --build {} builds it", folder.path.string());

  EXPECT_EQ(assets.MissingClip("effects/ping"),
            "content/sound/effects/ping.score is not built yet: " + build);
  EXPECT_EQ(assets.MissingPicture("icons/bell"),
            "content/art/icons/bell.svg is not built yet: " + build);
  EXPECT_EQ(assets.MissingClip("effects/pong"),
            "there is no sound content/sound/effects/pong.score");
  EXPECT_EQ(assets.MissingPicture("icons/gong"), "there is no picture content/art/icons/gong.svg");
}

}  // namespace
