// The save, its copy and the account's file, damaged, deleted or blocked between two starts of the
// real game or while it runs. Nothing good may be thrown away, nothing damaged overwritten, and
// the player is told what happened in words that are true.

#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <sstream>

#include "driver/screen_reader.h"
#include "driver/script.h"
#include "platform/engine/start_refusal.h"
#include "platform/scratch_folder.h"
#include "platform/store/database.h"
#include "tools/cloud_scripts.h"

namespace {

constexpr int kCoins = 5000;

constexpr const char* kRestoredFromCopy = "so the last good copy was restored";
constexpr const char* kNewGame = "a new game has begun";
constexpr const char* kCannotSave = "Your progress cannot be saved";
constexpr const char* kRestoredFromBackup = "so your cloud save was restored";
constexpr const char* kProfileRestored = "so its last good copy was restored";
constexpr const char* kProfileAfresh = "so a new one has begun";
constexpr const char* kBackupUnreadable = "Your cloud save could not be read";

constexpr const char* kCloudSave = R"(tap Go_Option
wait 0.6
tap Go_AccountMenu
wait 0.6
tap DataSave
wait 1
tap Close_CloudCompleteMenu
tap Close_AccountMenu
back
wait 0.6
)";

bool Shows(std::string_view fragment) {
  return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) {
    return text.find(fragment) != std::string::npos;
  });
}

class DamagedFilesTest : public testing::Test {
 protected:
  // Two starts, so that the copy of the second holds the coins; with a backup in the account if
  // asked, and its copy kept by a third start.
  void Play(bool backUp) {
    Simulation game(1, folder.path);
    RunScript(game,
              fmt::format("veteran 11\nset coin {}\nstart\n{}", kCoins, backUp ? kCloudSave : ""));
    game.Quit();
    for (int start = 0; start < 2; ++start) {
      game.Start();
      game.Quit();
    }
  }

  // The file of that name and its copy both damaged: the next start begins afresh and says so,
  // once; the starts after it write a new copy over the old one's name, and both damaged files are
  // kept beside them.
  void RuinBoth(const std::string& name, const char* notice) {
    folder.Write(name + ".sqlite", "ruined " + name);
    folder.Write(name + "-copy.sqlite", "ruined copy");
    Simulation game(1, folder.path);
    game.Start();
    EXPECT_TRUE(Shows(notice));
    game.Quit();
    for (int start = 0; start < 2; ++start) {
      game.Start();
      EXPECT_FALSE(Shows(notice)) << "told again at start " << start + 2;
      game.Quit();
    }
    EXPECT_EQ(Read(name + ".sqlite.damaged-1"), "ruined " + name);
    EXPECT_EQ(Read(name + "-copy.sqlite.damaged-1"), "ruined copy");
  }

  // The next start restores the coins from the save's copy and says so; the one after says
  // nothing and still has them, so that the restored save did not overwrite the copy with less.
  void ExpectRestoredFromCopy(const char* restoredAs) {
    Simulation game(1, folder.path);
    game.Start();
    EXPECT_TRUE(Shows(kRestoredFromCopy)) << "the save was taken for " << restoredAs;
    EXPECT_EQ(game.Save().GetInt("coin"), kCoins);
    game.Quit();
    game.Start();
    EXPECT_FALSE(Shows(kRestoredFromCopy));
    EXPECT_EQ(game.Save().GetInt("coin"), kCoins) << "the next start overwrote the copy";
    game.Quit();
  }

  std::string Read(const std::string& name) const { return folder.Read(name); }
  bool Has(const std::string& name) const { return exists(folder.path / name); }

  ScratchFolder folder;
};

TEST_F(DamagedFilesTest, AMissingSaveBesideItsCopyIsRestoredAndTheCopyKept) {
  Play(false);
  remove(folder.path / "save.sqlite");
  ExpectRestoredFromCopy("a new installation");
}

TEST_F(DamagedFilesTest, ASaveDeletedWhileTheGameRunsLosesNothing) {
  Play(false);
  Simulation game(1, folder.path);
  game.Start();
  const std::vector<std::string> names = game.Save().Names();
  remove(folder.path / "save.sqlite");
  game.Save().SetInt("coin", kCoins + 1);
  game.Step();
  game.Kill();
  game.Start();
  EXPECT_FALSE(Shows(kNewGame));
  EXPECT_EQ(game.Save().GetInt("coin"), kCoins + 1);
  EXPECT_THAT(game.Save().Names(), testing::IsSupersetOf(names))
      << "only the names written after the deletion are left";
  game.Quit();
}

TEST_F(DamagedFilesTest, EveryDamagedFileIsKeptWhenSaveAndCopyAreBothDamaged) {
  Play(false);
  RuinBoth("save", kNewGame);
}

// Each time the player is told, the damaged file is kept, and the backup is still there to be
// restored, in the file and in its copy. The database itself takes all but the first two for
// sound: an empty file is a new database to it, a page cut short is filled up with zeros, and a
// changed letter of a text or a missing row breaks none of its rules.
TEST_F(DamagedFilesTest, ADamagedOrMissingProfileIsRestoredFromItsCopy) {
  Play(true);
  const std::string sound = Read("profile.sqlite");
  std::string misspelt = sound;
  for (auto at = misspelt.find("<ROOT>"); at != std::string::npos; at = misspelt.find("<ROOT>")) {
    misspelt[at + 4] = 'X';
  }
  ASSERT_NE(misspelt, sound);
  const std::pair<const char*, std::string> kDamages[] = {
      {"cut to a third", sound.substr(0, sound.size() / 3)},
      {"deleted", ""},
      {"empty", ""},
      {"a byte long", sound.substr(0, 1)},
      {"50 bytes short", sound.substr(0, sound.size() - 50)},
      {"4,000 bytes short", sound.substr(0, sound.size() - 4000)},
      {"with a letter of its backup changed", misspelt},
      {"with its backup cut short", ""},
      {"without its backup", ""},
  };
  int kept = 0;
  for (const auto& [damage, bytes] : kDamages) {
    SCOPED_TRACE(damage);
    const std::string name = "profile.sqlite";
    if (damage == std::string_view("deleted")) {
      remove(folder.path / name);
    } else if (damage == std::string_view("with its backup cut short")) {
      Database(folder.path / name, Database::Access::Write)
          .Run("UPDATE saved_game SET data = substr(data, 1, 500)");
    } else if (damage == std::string_view("without its backup")) {
      Database(folder.path / name, Database::Access::Write).Run("DELETE FROM saved_game");
    } else {
      folder.Write(name, bytes);
    }
    const std::string damaged = Has(name) ? Read(name) : "";
    Simulation game(1, folder.path);
    game.Start();
    const bool told = Shows(kProfileRestored);
    EXPECT_TRUE(told);
    RunScript(game, told ? "tap Close_SaveWarning\n" : "");
    game.Save().SetInt("coin", 1);
    RunScript(game, kCloudRestore);
    EXPECT_EQ(game.Save().GetInt("coin"), kCoins) << "the backup was lost with the profile";
    game.Quit();
    if (!damaged.empty() || damage == std::string_view("empty")) {
      EXPECT_TRUE(Read(fmt::format("{}.damaged-{}", name, ++kept)) == damaged);
    }
    EXPECT_EQ(Database(folder.path / "profile-copy.sqlite", Database::Access::ReadFileOnly)
                  .Run("SELECT count(*) FROM saved_game"),
              std::vector<Database::Row>{{std::int64_t{1}}})
        << "the copy lost the backup";
  }
}

TEST_F(DamagedFilesTest, ANewProfileIsBegunAndToldWhenItsCopyIsDamagedToo) {
  Play(true);
  RuinBoth("profile", kProfileAfresh);
}

// One bit of a stored value flipped, which no check of the database sees: the value fails its
// guard while the copy's passes, and that is damage like any other.
TEST_F(DamagedFilesTest, AValueThatFailsItsGuardBesideACopyWhereItPassesIsRestoredFromTheCopy) {
  Play(false);
  Database(folder.path / "save.sqlite", Database::Access::Write)
      .Run("UPDATE preference SET value = (value | 1) - (value & 1) WHERE name = 'coin'");
  const std::string damaged = Read("save.sqlite");
  ExpectRestoredFromCopy("a sound one");
  EXPECT_TRUE(Read("save.sqlite.damaged-1") == damaged);
}

// When most values fail in the save and its copy alike, the keys are not those that made them:
// the start is refused with the settings file and key, and not one file of the folder changes.
TEST_F(DamagedFilesTest, OtherIntegrityKeysRefuseTheStartAndChangeNothing) {
  Play(true);
  // Each file's name and size, and whether its bytes are as before.
  const auto contents = [this](const std::map<std::string, std::string>& before = {}) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
      const std::string name = entry.path().filename();
      const std::string bytes = Read(name);
      files.emplace(name, before.empty()                                      ? bytes
                          : before.contains(name) && before.at(name) == bytes ? "as before"
                                                                              : "changed");
    }
    return files;
  };
  const auto before = contents();
  std::map<std::string, std::string> unchanged;
  for (const auto& [name, bytes] : before) {
    unchanged.emplace(name, "as before");
  }
  const ScratchFolder settings;
  const auto own = settings.Write("own.toml", "[save]\nintegrity_keys = [\"other\", \"keys\"]\n");
  {
    Simulation game(1, folder.path);
    game.settings = Settings::Load({ORVALIS_CONTENT "/settings.toml", own});
    std::string refusal;
    try {
      game.Start();
    } catch (const StartRefusal& refused) {
      refusal = refused.what();
    }
    EXPECT_THAT(refusal, testing::AllOf(testing::HasSubstr(own.string() + ":2"),
                                        testing::HasSubstr("\"save.integrity_keys\"")));
  }
  EXPECT_EQ(contents(before), unchanged);
  Simulation game(1, folder.path);
  game.Start();
  EXPECT_FALSE(Shows(kRestoredFromCopy));
  EXPECT_EQ(game.Save().GetInt("coin"), kCoins);
  game.Quit();
}

// The lines of the system calls that the driver makes to put files in place and bring them to the
// disk, as the tracer writes them, or nothing without a tracer.
std::optional<std::vector<std::string>> TracedStart(const std::filesystem::path& folder) {
  const ScratchFolder scratch;
  const auto script = scratch.Write("start.drive", "start\n");
  const auto trace = scratch.path / "trace.txt";
  const pid_t child = fork();
  if (child == 0) {
    // The leak check cannot work under a tracer.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    std::ignore = freopen("/dev/null", "w", stdout);
    execlp("strace", "strace", "-f", "-qq", "-y", "-e",
           "trace=fsync,fdatasync,rename,renameat,renameat2", "-o", trace.c_str(), ORVALIS_DRIVE,
           "run", "--data-dir", folder.c_str(), script.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) {
    return std::nullopt;
  }
  std::vector<std::string> lines;
  std::istringstream traced(scratch.Read("trace.txt"));
  for (std::string line; std::getline(traced, line);) {
    lines.push_back(line);
  }
  return lines;
}

// A power cut right after a file takes the place of another must find it whole, and not the empty
// file that the rename alone can leave: the file and its folder reach the disk first.
TEST_F(DamagedFilesTest, AFileReachesTheDiskBeforeItTakesItsName) {
  Play(true);
  const std::string folderSynced = folder.path.string() + ">)";
  // A start on damaged files restores them from their copies; the start after it keeps copies.
  for (const bool damaged : {true, false}) {
    if (damaged) {
      folder.Write("save.sqlite", "ruined save");
      folder.Write("profile.sqlite", "ruined profile");
    }
    const auto lines = TracedStart(folder.path);
    if (!lines) {
      GTEST_SKIP() << "strace is needed to see the system calls";
    }
    for (const char* name : damaged ? std::vector{"save.sqlite", "profile.sqlite"}
                                    : std::vector{"save-copy.sqlite", "profile-copy.sqlite"}) {
      SCOPED_TRACE(name);
      const std::string draft = (folder.path / name).string() + ".new";
      const auto renamed = std::ranges::find_if(*lines, [&](const std::string& line) {
        return line.find("rename") != std::string::npos &&
               line.find(draft + "\"") != std::string::npos;
      });
      ASSERT_NE(renamed, lines->end()) << "never put in place";
      // The last of each before the rename: first the file, then its folder.
      const auto synced = [&](const std::string& ending) {
        const auto found = std::find_if(std::make_reverse_iterator(renamed), lines->rend(),
                                        [&](const std::string& line) {
                                          return line.find("sync(") != std::string::npos &&
                                                 line.find(ending) != std::string::npos;
                                        });
        return lines->rend() - found;
      };
      const auto fileSynced = synced(draft + ">)");
      EXPECT_GT(fileSynced, 0) << "the file was not brought to the disk";
      EXPECT_GT(synced(folderSynced), fileSynced) << "the folder was not brought to the disk";
    }
  }
}

// How many times a file of that name was made in the folder since the watch began.
class CreationCount {
 public:
  CreationCount(const std::filesystem::path& folder, std::string name)
      : watch(inotify_init1(IN_NONBLOCK)), name(std::move(name)) {
    inotify_add_watch(watch, folder.c_str(), IN_CREATE);
  }
  CreationCount(const CreationCount&) = delete;
  CreationCount& operator=(const CreationCount&) = delete;
  ~CreationCount() { close(watch); }

  int Count() {
    alignas(inotify_event) std::array<char, 65536> buffer{};
    for (ssize_t size = 0; (size = read(watch, buffer.data(), buffer.size())) > 0;) {
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        counted += event->len > 0 && name == event->name ? 1 : 0;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return counted;
  }

 private:
  int watch;
  std::string name;
  int counted = 0;
};

TEST_F(DamagedFilesTest, AFolderInPlaceOfTheSaveIsToldAndNotRetriedEveryFrame) {
  constexpr int kFrames = 600;
  Play(false);
  remove(folder.path / "save.sqlite");
  create_directory(folder.path / "save.sqlite");
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(fmt::format("start {}", start + 1));
    CreationCount drafts(folder.path, "save.sqlite.new");
    Simulation game(1, folder.path);
    game.Start();
    EXPECT_TRUE(Shows(kCannotSave));
    EXPECT_FALSE(Shows(kRestoredFromCopy)) << "the copy stands in, but nothing can be saved";
    for (int frame = 0; frame < kFrames; ++frame) {
      game.Save().SetInt("coin", frame);
      game.Step();
    }
    EXPECT_LE(drafts.Count(), 12) << "whole saves written in " << kFrames << " frames";
    EXPECT_FALSE(Has("save.sqlite.new"));
    game.Quit();
  }
  EXPECT_EQ(Simulation(1, folder.path).Save().GetInt("coin"), kCoins);
}

TEST_F(DamagedFilesTest, ACloudBackupInPlaceOfADamagedSaveAndCopyIsToldAndNoNewGame) {
  Play(true);
  folder.Write("save.sqlite", "ruined save");
  folder.Write("save-copy.sqlite", "ruined copy");
  Simulation game(1, folder.path);
  game.Start();
  for (int frame = 0; frame < 5 * 60; ++frame) {
    ASSERT_FALSE(Shows(kNewGame)) << "at frame " << frame;
    game.Step();
  }
  EXPECT_TRUE(Shows(kRestoredFromBackup));
  EXPECT_EQ(game.Save().GetInt("coin"), kCoins);
  game.Quit();
}

// Backups that the account holds as they were written, from before it kept their digests: a cut
// one is damage of the file instead, and restored from its copy above.
TEST_F(DamagedFilesTest, ARefusedCloudRestoreTellsThePlayerAndChangesNothing) {
  Play(true);
  for (const char* document :
       {R"(<ROOT><Save beginnerTime="2026-03-10 12:00:05" coin="lots"/></ROOT>)",
        "<ROOT><Other/></ROOT>"}) {
    SCOPED_TRACE(document);
    {
      Database profile(folder.path / "profile.sqlite", Database::Access::Write);
      profile.Run("UPDATE saved_game SET data = ?", {std::string(document)});
      profile.Run("DELETE FROM saved_game_digest");
    }
    Simulation game(1, folder.path);
    game.Start();
    game.Save().SetInt("coin", 1);
    RunScript(game, kCloudRestore);
    EXPECT_TRUE(Shows(kBackupUnreadable));
    EXPECT_EQ(game.Save().GetInt("coin"), 1);
    game.Quit();
  }
}

}  // namespace
