// A mistake in a content file, met by the driver as an author meets it: the run stops and names
// the file and line, and nothing else goes wrong on the way out.

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The driver beside a content folder that is the real one but for `stage`, whose `line`-th line
// names an element that does not exist.
fs::path DriverWithMisspeltStage(const ScratchFolder& folder, const std::string& stage, int line) {
  const fs::path driver = fs::canonical(ORVALIS_DRIVE);
  const fs::path content = fs::canonical(driver.parent_path() / "content");
  // Folders of its own, since the content is looked through without following links.
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    const fs::path mirror = folder.path / "content" / entry.path().lexically_relative(content);
    if (entry.is_directory()) {
      fs::create_directories(mirror);
    } else if (entry.path().filename() != stage + ".xml") {
      fs::create_symlink(entry.path(), mirror);
    }
  }
  std::ifstream original(content / "stages" / (stage + ".xml"));
  std::ofstream changed(folder.path / "content" / "stages" / (stage + ".xml"));
  int number = 1;
  for (std::string text; std::getline(original, text); ++number) {
    if (number == line) {
      const std::size_t element = text.find("<abreast ");
      EXPECT_NE(element, std::string::npos) << text;
      text.insert(element + 8, "t");
    }
    changed << text << '\n';
  }
  fs::create_symlink(driver.parent_path() / "baked", folder.path / "baked");
  // The driver finds its content beside its own file, so it needs a file of its own here.
  std::error_code notOneDisk;
  fs::create_hard_link(driver, folder.path / "orvalis-drive", notOneDisk);
  if (notOneDisk) {
    fs::copy_file(driver, folder.path / "orvalis-drive");
  }
  return folder.path / "orvalis-drive";
}

TEST(ContentMistakeTest, AMisspeltElementInAStageStopsTheRunWithItsFileAndLine) {
  const ScratchFolder folder;
  const fs::path driver = DriverWithMisspeltStage(folder, "Stage_002", 9);
  const fs::path said = folder.path / "said.txt";
  const int status = std::system(fmt::format("'{}' campaign --processes 1 2 2 >/dev/null 2>'{}'",
                                             driver.string(), said.string())
                                     .c_str());
  std::ifstream file(said);
  const std::string errors(std::istreambuf_iterator<char>(file), {});
  EXPECT_THAT(errors, testing::HasSubstr("stages/Stage_002.xml:9: unknown element <abreastt>"));
  EXPECT_THAT(errors, testing::Not(testing::HasSubstr("free")));
  // The run is told as stuck, and the campaign as not cleared.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << errors;
}

}  // namespace
