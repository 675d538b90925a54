// The save, its copy and the account's file, damaged, deleted or blocked between two starts of the
// real game or while it runs. Nothing good may be thrown away, nothing damaged overwritten, and
// the player is told what happened in words that are true.

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "driver/screen_reader.h"
#include "driver/script.h"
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

  std::string Read(const std::string& name) const { return folder.Read(name); }
  bool Has(const std::string& name) const { return exists(folder.path / name); }

  ScratchFolder folder;
};

TEST_F(DamagedFilesTest, AMissingSaveBesideItsCopyIsRestoredAndTheCopyKept) {
  Play(false);
  remove(folder.path / "save.sqlite");
  Simulation game(1, folder.path);
  game.Start();
  EXPECT_TRUE(Shows(kRestoredFromCopy)) << "a missing save was taken for a new installation";
  EXPECT_EQ(game.Save().GetInt("coin"), kCoins);
  game.Quit();
  game.Start();
  EXPECT_FALSE(Shows(kRestoredFromCopy));
  EXPECT_EQ(game.Save().GetInt("coin"), kCoins) << "the next start overwrote the copy";
  game.Quit();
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

// Each time the player is told, and the backup is still there to be restored.
TEST_F(DamagedFilesTest, ADamagedOrMissingProfileIsRestoredFromItsCopy) {
  Play(true);
  const std::string sound = Read("profile.sqlite");
  for (const bool deleted : {false, true}) {
    SCOPED_TRACE(deleted ? "deleted" : "damaged");
    if (deleted) {
      remove(folder.path / "profile.sqlite");
    } else {
      folder.Write("profile.sqlite", sound.substr(0, sound.size() / 3));
    }
    Simulation game(1, folder.path);
    game.Start();
    EXPECT_TRUE(Shows(kProfileRestored));
    RunScript(game, "tap Close_SaveWarning\n");
    game.Save().SetInt("coin", 1);
    RunScript(game, kCloudRestore);
    EXPECT_EQ(game.Save().GetInt("coin"), kCoins) << "the backup was lost with the profile";
    game.Quit();
  }
  EXPECT_EQ(Read("profile.sqlite.damaged-1"), sound.substr(0, sound.size() / 3));
}

TEST_F(DamagedFilesTest, ANewProfileIsBegunAndToldWhenItsCopyIsDamagedToo) {
  Play(true);
  RuinBoth("profile", kProfileAfresh);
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

TEST_F(DamagedFilesTest, ARefusedCloudRestoreTellsThePlayerAndChangesNothing) {
  Play(true);
  for (const char* document : {"<ROOT><Save coin=", "<ROOT><Other/></ROOT>"}) {
    SCOPED_TRACE(document);
    {
      Database profile(folder.path / "profile.sqlite", Database::Access::Write);
      profile.Run("UPDATE saved_game SET data = ?", {std::string(document)});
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
