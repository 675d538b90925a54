/*
 * Drives Settings::Load, Override and the typed getters with small TOML files written to a scratch
 * folder. Load takes its files in order, so most tests put a valid file first and the faulty one
 * after it, then look in the std::runtime_error for the file's name and, where a line is at fault,
 * its number.
 */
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
  // The file writes a whole 7 with no decimal point, and the float getter has to accept it.
  EXPECT_EQ(settings.Float("time.timeout_seconds"), 7);
  EXPECT_TRUE(settings.Flag("application.pc_edition"));
  // Neither the second file nor the override names this list, so its five entries come from the
  // shipped file; change their number there and this line has to follow.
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

// The reader goes as deep into the stack as a key goes into tables, so what is too deep or too
// large for a settings file is refused before it is read.
TEST(SettingsTest, AFileTooDeepOrTooLargeIsRefusedBeforeItIsRead) {
  const ScratchFolder folder;
  std::string deep = "a";
  for (int part = 1; part < 50'000; ++part) {
    deep += ".a";
  }
  std::string nested = "x = ";
  for (int level = 0; level < 200; ++level) {
    nested += "{a.b = ";
  }
  const std::pair<std::string, std::string> kCases[] = {
      {"[time]\n" + deep + " = 1\n", "own.toml:2: a key is nested deeper"},
      {"# a header\n\n[" + deep + "]\nx = 1\n", "own.toml:3: a key is nested deeper"},
      {"[[" + deep + "]]\n", "own.toml:1: a key is nested deeper"},
      {"[time]\n" + nested + "1", "own.toml:2: a key is nested deeper"},
      {"x = [\n\n" + std::string(300, '[') + "\n", "own.toml:3: a key is nested deeper"},
      {"[time]\n# " + std::string(3 << 20, '#') + "\n", "own.toml:2: the file goes on"},
      {"[time]\n" + std::string(1 << 20, '\n'), "own.toml:1048571: the file goes on"},
  };
  for (const auto& [text, message] : kCases) {
    const auto file = folder.Write("own.toml", text);
    const auto load = [&] { Settings::Load({kShipped, file}); };
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << message;
  }
  // Dots in texts, numbers and comments are no parts of a key.
  const std::string dots = "a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p.q.r.s.t";
  const auto file = folder.Write(
      "own.toml", "# " + dots + "\n[time]\nservers = [\"" + dots + "\", '" + dots +
                      "']\ntimeout_seconds = 1.5\n\"a.b\".c = '''\n" + dots + "\n'''\n");
  EXPECT_THAT(
      [&] {
        Settings::Load({kShipped, file});
      },
      ThrowsMessage<std::runtime_error>(
          HasSubstr("own.toml:5: there is no setting \"time.a.b.c\"")));
}

TEST(SettingsTest, WhatIsNoSettingsFileOrNoNumberIsToldForWhatItIs) {
  const ScratchFolder folder;
  create_directory(folder.path / "folder.toml");
  const auto shipped = folder.Write("shipped.toml", "[time]\ntimeout_seconds = 1.5\n");
  const std::pair<std::string, std::string> kCases[] = {
      {"missing.toml", "missing.toml: there is no such settings file"},
      {"folder.toml", "folder.toml: this is a folder, not a settings file"},
  };
  for (const auto& [name, message] : kCases) {
    EXPECT_THAT(
        [&] {
          Settings::Load({shipped, folder.path / name});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
  Settings settings = Settings::Load({shipped});
  // TOML itself allows nan as a float, so it gets past the syntax and has to be turned down by its
  // value.
  EXPECT_THAT(
      [&] { settings.Override("time.timeout_seconds", "nan"); },
      ThrowsMessage<std::runtime_error>(HasSubstr("\"time.timeout_seconds\" is not a number")));
}

}  // namespace
