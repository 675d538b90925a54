#include "platform/store/settings.h"

#include <gmock/gmock.h>

#include "platform/scratch_folder.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::filesystem::path kShipped = ORVALIS_CONTENT "/settings.toml";

TEST(SettingsTest, LaterFilesAndOverridesReplaceOnlyWhatTheyName) {
  const ScratchFolder folder;
  Settings settings = Settings::Load(
      {kShipped, folder.Write("own.toml", "[time]\nservers = []\ntimeout_seconds = 7\n")});
  settings.Override("application.pc_edition", "true");
  EXPECT_TRUE(settings.List("time.servers").empty());
  EXPECT_EQ(settings.Float("time.timeout_seconds"), 7);
  EXPECT_TRUE(settings.Flag("application.pc_edition"));
  EXPECT_EQ(settings.List("save.integrity_keys").size(), 5);

  EXPECT_THROW(settings.Override("application.pc_edition", "1"), std::runtime_error);
  EXPECT_THROW(settings.Override("application.identifier", "unquoted"), std::runtime_error);
  EXPECT_THROW(settings.Text("no.such"), std::runtime_error);
  EXPECT_THROW(settings.Int("application.identifier"), std::runtime_error);
}

TEST(SettingsTest, AMistakeNamesItsFileAndLine) {
  const ScratchFolder folder;
  const std::pair<std::string, std::string> kCases[] = {
      {"[time]\n\nserver = []", "own.toml:3: there is no setting \"time.server\""},
      {"[time]\nservers = 'device'", "own.toml:2: \"time.servers\" must be a list of texts"},
      {"[time]\nservers = ['a', 1]", "own.toml:2: "},
      {"device.api_level = 99999999999", "own.toml:1: "},
      {"\n\n\n[time", "own.toml:4: "},
  };
  for (const auto& [text, message] : kCases) {
    const auto file = folder.Write("own.toml", text);
    const auto load = [&] { Settings::Load({kShipped, file}); };
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
  EXPECT_THROW(Settings::Load({folder.path / "missing.toml"}), std::runtime_error);
}

}  // namespace
