/*
 * Puts the preference store through tampering, kills, damaged files, full disks and barred
 * folders, and checks which values survive and which notice the player gets. The fixture keeps one
 * store open on a scratch folder, and Restart plays a new start of the game over the same save and
 * copy. Closing a store writes what is still uncommitted, whereas Abandon drops it, so tests that
 * must prove a Commit call Abandon before Restart. A store has to be closed before a test edits or
 * replaces its files.
 */
#include "platform/store/preference_store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <memory>

#include "platform/engine/start_refusal.h"
#include "platform/hindrances.h"
#include "platform/scratch_folder.h"
#include "platform/store/database.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const IntegrityKeys kKeys{{"alpha", "bravo", "charlie"}, "own.toml:2: \"keys\""};

class PreferenceStoreTest : public testing::Test {
 protected:
  PreferenceStoreTest() { Restart(); }

  void Restart() {
    // A second store on the same folder is refused, so the old one must be gone before the new one
    // is made.
    store.reset();
    store = std::make_unique<PreferenceStore>(folder.path, kKeys);
  }

  // Leaves a closed save with 200 coins, whose copy has 100.
  void SaveTwice() {
    store->SetInt("coin", 100);
    // This start copies the save while it holds 100 coins; the 200 written afterwards reach the
    // save alone.
    Restart();
    store->SetInt("coin", 200);
    store.reset();
  }

  ScratchFolder folder;
  std::unique_ptr<PreferenceStore> store;
};

TEST_F(PreferenceStoreTest, KeepsValuesAndTheirTypesAcrossARestart) {
  // Six bytes: a quote, a Korean letter of three bytes, a zero, and a byte that is not valid
  // UTF-8.
  const std::string awkward("'한\0\xff", 6);
  store->SetInt("zero", 0);
  store->SetInt("low", INT_MIN);
  store->SetFloat("speed", 1.3f);
  store->SetFloat("whole", 2);
  store->SetText("digits", "007");
  store->SetText("awkward", awkward);
  store->SetText("empty", "");
  store->SetInt("gone", 1);
  store->Commit();
  // Comes after the commit, so it is the closing of the store that must make the deletion last.
  store->Delete("gone");
  Restart();

  EXPECT_EQ(store->GetInt("zero", 9), 0);
  EXPECT_EQ(store->GetInt("low"), INT_MIN);
  EXPECT_EQ(store->GetFloat("speed"), 1.3f);
  EXPECT_EQ(store->GetFloat("whole"), 2);
  EXPECT_EQ(store->GetText("digits"), "007");
  EXPECT_EQ(store->GetText("awkward"), awkward);
  EXPECT_EQ(store->GetText("empty", "fallback"), "");
  // Types are not converted: a float of 2 and the text "007" both give the fallback when read as
  // an integer.
  EXPECT_EQ(store->GetInt("whole", 9), 9);
  EXPECT_EQ(store->GetInt("digits", 9), 9);
  // The companion row of a deleted value must go with it. Names, below, lists the values without
  // such companions.
  EXPECT_FALSE(store->Has("gone_used_key"));
  EXPECT_THAT(store->Names(),
              ElementsAre("awkward", "digits", "empty", "low", "speed", "whole", "zero"));
  EXPECT_EQ(store->TakeNotice(), std::nullopt);
}

TEST_F(PreferenceStoreTest, ATamperedValueReadsAsTheFallbackUntilItIsWrittenAgain) {
  // Puts coin's value and its guard rows under gem's names. The rows fit one another, so the guard
  // must depend on the name as well, or 5000 coins would become 5000 gems.
  const char* const coinRowsOverGemRows =
      "REPLACE INTO preference SELECT replace(name, 'coin', 'gem'), value FROM preference"
      " WHERE name LIKE 'coin%'";
  for (const char* edit : {
           "UPDATE preference SET value = 999 WHERE name = 'gem'",
           "UPDATE preference SET value = 3 WHERE name = 'gem_used_key'",
           "UPDATE preference SET value = -1 WHERE name = 'gem_used_key'",
           "DELETE FROM preference WHERE name = 'gem_encryption_check'",
           coinRowsOverGemRows,
       }) {
    // Writing both values again gives the next edit a sound save to start from.
    store->SetInt("coin", 5000);
    store->SetInt("gem", 5);
    EXPECT_EQ(store->GetInt("gem"), 5);
    store.reset();
    // The temporary database is closed at the end of this statement, before Restart opens the
    // file.
    Database(folder.path / "save.sqlite", Database::Access::Write).Run(edit);
    Restart();
    EXPECT_EQ(store->GetInt("gem", -1), -1) << edit;
    EXPECT_EQ(store->GetInt("coin"), 5000) << edit;
  }
  // Under other keys even an untouched value fails its guard and reads as the default of 0.
  store->SetIntegrityKeys({"other", "keys", "entirely"});
  EXPECT_EQ(store->GetInt("coin"), 0);
}

// Where the copy has nothing better, a value that fails its guard is no reason to restore, but the
// copy stays as it was: it is what a damaged save is restored from.
TEST_F(PreferenceStoreTest, ASaveWithAValueThatFailsItsGuardIsNotCopied) {
  for (const char* edit : {"UPDATE preference SET value = 6 WHERE name = 'gem'",
                           "DELETE FROM preference WHERE name = 'gem'"}) {
    SCOPED_TRACE(edit);
    SaveTwice();
    // This start renews the copy, which now has 200 coins and knows nothing of gem.
    Restart();
    store->SetInt("gem", 5);
    store.reset();
    Database(folder.path / "save.sqlite", Database::Access::Write).Run(edit);
    Restart();
    EXPECT_EQ(store->TakeNotice(), std::nullopt);
    EXPECT_EQ(store->GetInt("gem", -1), -1);
    EXPECT_EQ(store->GetInt("coin"), 200);
    store.reset();
    // With the save gone the next start has to restore the copy, which brings to light what the
    // copy holds.
    remove(folder.path / "save.sqlite");
    Restart();
    EXPECT_EQ(store->TakeNotice(), SaveNotice::RestoredFromCopy);
    // If the spoilt save had been copied, gem's guard row would have come back with it.
    EXPECT_EQ(store->GetRawInt("gem_used_key", -1), -1) << "copied with the failing value";
    store.reset();
    remove_all(folder.path);
    create_directory(folder.path);
    Restart();
  }
}

TEST_F(PreferenceStoreTest, ARawWriteExistsButFailsTheGuard) {
  store->SetInt("Vibrate", 2);
  // Changes the value but leaves the guard that SetInt made for 2, so GetInt no longer accepts it,
  // while GetRawInt reads without the check.
  store->SetRawInt("Vibrate", 1);
  EXPECT_TRUE(store->Has("Vibrate"));
  EXPECT_EQ(store->GetRawInt("Vibrate"), 1);
  EXPECT_EQ(store->GetInt("Vibrate"), 0);
}

TEST_F(PreferenceStoreTest, AbandonedAndDroppedWritesLeaveNoTrace) {
  store->SetInt("coin", 1);
  store->SetInt("gem", 1);
  store->Commit();
  // Two writes of one name, a deletion and a new name: Abandon must go back to the last commit,
  // not merely undo the latest write.
  store->SetInt("coin", 2);
  store->SetInt("coin", 3);
  store->Delete("gem");
  store->SetInt("medal", 1);
  store->Abandon();
  EXPECT_EQ(store->GetInt("coin"), 1);

  store->SetInt("restored", 7);
  // The 7 was written before this call and is kept. The 8 and the deletion of coin come after it,
  // and not even the closing in Restart may store them.
  store->DropWrites(true);
  store->SetInt("restored", 8);
  store->Delete("coin");
  Restart();
  EXPECT_THAT(store->Names(), ElementsAre("coin", "gem", "restored"));
  EXPECT_EQ(store->GetInt("gem"), 1);
  EXPECT_EQ(store->GetInt("restored"), 7);
}

TEST_F(PreferenceStoreTest, AKillInMidWriteLeavesWholeCommitsAndLosesNone) {
  constexpr int kValues = 40;
  for (int round = 0; round < 12; ++round) {
    // Closed before the fork, so that the child inherits no open database and finds the folder
    // free.
    store.reset();
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Restart();
      // Goes on from the number that the last round left, so that the numbers rise from round to
      // round. The loop ends only when the process is killed.
      for (int frame = store->GetInt("0") + 1;; ++frame) {
        for (int index = 0; index < kValues; ++index) {
          store->SetInt(std::to_string(index), frame);
        }
        store->Commit();
        // Sent once Commit has returned, so a number in the pipe stands for a frame that must
        // survive the kill.
        std::ignore = write(channel[1], &frame, sizeof frame);
      }
    }
    // Without this the parent would itself keep the pipe open, and the loop that drains it would
    // not end after the child's death.
    close(channel[1]);
    int committed = 0;
    // Blocks until the child's first commit, so that there is a save to check in each round.
    std::ignore = read(channel[0], &committed, sizeof committed);
    // The delay grows by 1.3 milliseconds a round, from 0 to 14.3, so that the kill falls at
    // different points of the writing.
    usleep(round * 1300);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Reads the pipe empty, which leaves the last number reported in committed.
    while (read(channel[0], &committed, sizeof committed) > 0) {
    }
    close(channel[0]);

    Restart();
    EXPECT_EQ(store->TakeNotice(), std::nullopt);
    ASSERT_GT(committed, 0);
    // The save may be ahead of the report when the kill fell between a commit and its message, but
    // never behind it.
    ASSERT_GE(store->GetInt("0"), committed);
    // The forty values of a frame share one commit, so different numbers would mean that half a
    // commit was stored.
    for (int index = 1; index < kValues; ++index) {
      ASSERT_EQ(store->GetInt(std::to_string(index)), store->GetInt("0"));
    }
  }
}

TEST_F(PreferenceStoreTest, ADamagedSaveIsSetAsideAndTheCopyTakesItsPlace) {
  SaveTwice();
  const std::string sound = folder.Read("save.sqlite");
  // Some are cut short, by as little as one byte, and others keep the full length with wrong
  // contents, so the size alone cannot tell damage.
  const std::vector<std::string> damages = {
      "",
      sound.substr(0, 50),
      sound.substr(0, sound.size() / 2),
      sound.substr(0, sound.size() - 1),
      std::string(sound.size(), 'x'),
      sound.substr(0, sound.size() / 2) + std::string(sound.size() / 2, '\0'),
  };
  for (const std::string& damaged : damages) {
    folder.Write("save.sqlite", damaged);
    Restart();
    EXPECT_EQ(store->TakeNotice(), SaveNotice::RestoredFromCopy) << damaged.size();
    // The 200 coins were in the save alone; the copy goes back to the start before them.
    EXPECT_EQ(store->GetInt("coin"), 100);
    Restart();
    // The save put in place by the restore must itself be sound, and the warning must not come
    // twice.
    EXPECT_EQ(store->TakeNotice(), std::nullopt);
    store.reset();
  }
  // Damaged files are numbered from 1 in the order they were found, and a later one does not
  // overwrite an earlier.
  for (std::size_t index = 0; index < damages.size(); ++index) {
    EXPECT_TRUE(folder.Read("save.sqlite.damaged-" + std::to_string(index + 1)) == damages[index]);
  }
}

TEST_F(PreferenceStoreTest, StartsAfreshWhenTheCopyIsDamagedToo) {
  SaveTwice();
  folder.Write("save.sqlite", "ruined");
  folder.Write("save-copy.sqlite", "ruined");
  Restart();
  EXPECT_EQ(store->TakeNotice(), SaveNotice::StartedAfresh);
  store->SetInt("gem", 3);
  Restart();
  EXPECT_THAT(store->Names(), ElementsAre("gem"));
}

TEST_F(PreferenceStoreTest, ADeletedSaveIsDamagedWhileItsCopyStandsAndAFreshInstallationWithout) {
  SaveTwice();
  remove(folder.path / "save.sqlite");
  Restart();
  EXPECT_EQ(store->TakeNotice(), SaveNotice::RestoredFromCopy);
  EXPECT_EQ(store->GetInt("coin"), 100);
  store.reset();
  remove(folder.path / "save.sqlite");
  // With the copy gone too, nothing tells a lost save from a first start, so no notice is due.
  remove(folder.path / "save-copy.sqlite");
  Restart();
  EXPECT_FALSE(store->Has("coin"));
  EXPECT_EQ(store->TakeNotice(), std::nullopt);
}

TEST_F(PreferenceStoreTest, AFullDiskIsReportedOnceAndTheWritesAreRetried) {
  {
    const FullDisk full(0);
    store->SetInt("coin", 1);
    store->Commit();
    store->SetInt("gem", 2);
    store->Commit();
  }
  EXPECT_EQ(store->TakeNotice(), SaveNotice::CannotWrite);
  EXPECT_EQ(store->TakeNotice(), std::nullopt);
  // After the failures a plain commit might still be waiting for its next attempt. Abandon then
  // shows that this commit, and not the closing, stored both values.
  store->Commit(true);
  store->Abandon();
  Restart();
  EXPECT_EQ(store->GetInt("coin"), 1);
  EXPECT_EQ(store->GetInt("gem"), 2);
}

// A folder where the save should be stays there: the game plays on, and says so again and again.
TEST_F(PreferenceStoreTest, AWriteThatKeepsFailingIsTriedLessAndLessOftenAndToldAgain) {
  // Counted in commits, one for each frame at sixty a second: 1800 and 18000.
  constexpr int kHalfAMinute = 30 * 60;
  constexpr int kFiveMinutes = 5 * 60 * 60;
  SaveTwice();
  remove(folder.path / "save.sqlite");
  create_directory(folder.path / "save.sqlite");
  Restart();
  EXPECT_EQ(store->TakeNotice(), SaveNotice::CannotWrite);
  // The folder hides the save, so the values come from the copy.
  EXPECT_EQ(store->GetInt("coin"), 100);
  store->SetInt("coin", 300);
  int notices = 0;
  for (int commit = 0; commit < kFiveMinutes * 2; ++commit) {
    store->Commit();
    notices += store->TakeNotice() == SaveNotice::CannotWrite ? 1 : 0;
  }
  // The notice of the start was taken above. The 36000 failing commits bring two reminders, one
  // for about every five minutes.
  EXPECT_EQ(notices, 2);
  EXPECT_FALSE(exists(folder.path / "save.sqlite.new"));
  // Untaken, as during a long run, the reminders do not pile up.
  for (int commit = 0; commit < kFiveMinutes * 3; ++commit) {
    store->Commit();
  }
  EXPECT_EQ(store->TakeNotice(), SaveNotice::CannotWrite);
  EXPECT_EQ(store->TakeNotice(), std::nullopt);

  // Once it is gone, the next commits wait out the back-off and then store everything.
  remove(folder.path / "save.sqlite");
  store->Commit();
  EXPECT_FALSE(exists(folder.path / "save.sqlite")) << "tried at once, as on every frame";
  // The pause between attempts has grown to no more than half a minute, so one of these 1800
  // commits must succeed.
  for (int commit = 0; commit < kHalfAMinute; ++commit) {
    store->Commit();
  }
  store->Abandon();
  Restart();
  EXPECT_EQ(store->TakeNotice(), std::nullopt);
  EXPECT_EQ(store->GetInt("coin"), 300);
}

TEST_F(PreferenceStoreTest, StartingOnAFullDiskHarmsNeitherTheSaveNorItsCopy) {
  SaveTwice();
  // Opens, reads and closes the store while the disk is full, so that the writing at the close is
  // put to the test as well.
  const auto coinsOnAFullDisk = [this] {
    const FullDisk full(100);
    Restart();
    const int coins = store->GetInt("coin");
    store.reset();
    return coins;
  };
  EXPECT_EQ(coinsOnAFullDisk(), 200);
  folder.Write("save.sqlite", "ruined");
  EXPECT_EQ(coinsOnAFullDisk(), 100);
  // With room again, the start must find the copy whole and give the notice that nobody took
  // before.
  Restart();
  EXPECT_EQ(store->TakeNotice(), SaveNotice::RestoredFromCopy);
  EXPECT_EQ(store->GetInt("coin"), 100);
}

TEST_F(PreferenceStoreTest, ReadsFromAFolderThatMayNotBeWritten) {
  SaveTwice();
  permissions(folder.path, std::filesystem::perms(0555));
  permissions(folder.path / "save.sqlite", std::filesystem::perms(0444));
  {
    const AsAnotherUser other;
    EXPECT_NO_THROW(Restart());
  }
  // Comes before the assertion that can leave the test, because the scratch folder must be
  // writable to be deleted.
  permissions(folder.path, std::filesystem::perms::owner_all);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("coin"), 200);
  EXPECT_EQ(store->TakeNotice(), SaveNotice::CannotWrite);
}

TEST_F(PreferenceStoreTest, PlaysOnWithoutAFolderAndSavesOnceThereIsOne) {
  // A plain file stands where a parent folder is needed, so the data folder cannot be made.
  const auto obstacle = folder.Write("obstacle", "");
  {
    PreferenceStore homeless(obstacle / "data", kKeys);
    EXPECT_EQ(homeless.TakeNotice(), SaveNotice::CannotWrite);
    homeless.SetInt("coin", 4);
    homeless.Commit();
    // Goes while the store still lives, so that its closing at the end of the block can make the
    // folder and save the 4 coins.
    remove(obstacle);
  }
  EXPECT_EQ(PreferenceStore(obstacle / "data", kKeys).GetInt("coin"), 4);
}

TEST_F(PreferenceStoreTest, ASecondInstanceIsRefused) {
  EXPECT_THAT([this] { PreferenceStore second(folder.path, kKeys); },
              ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  // The refused attempt must leave the first store able to write.
  store->SetInt("coin", 1);
  Restart();
  EXPECT_EQ(store->GetInt("coin"), 1);
}

// A save or a folder that belongs to someone else refuses the start in words for the player, and
// is left as it was.
TEST_F(PreferenceStoreTest, ASaveOrFolderThatMayNotBeOpenedRefusesTheStart) {
  SaveTwice();
  namespace fs = std::filesystem;
  // When root runs the test, 0600 and 0700 are enough to shut another user out. An ordinary user
  // owns the files himself and must lose every right.
  const bool administrator = geteuid() == 0;
  struct Case {
    fs::perms folder;
    fs::perms save;
    const char* key;
    std::string words;
  };
  const Case kCases[] = {
      {fs::perms::all, administrator ? fs::perms(0600) : fs::perms::none, "start.save_unreadable",
       fmt::format("The save {} cannot be read", (folder.path / "save.sqlite").string())},
      {administrator ? fs::perms(0700) : fs::perms::none, fs::perms(0600),
       "start.folder_unopenable",
       fmt::format("The save folder {} cannot be opened", folder.path.string())},
  };
  for (const Case& refused : kCases) {
    permissions(folder.path / "save.sqlite", refused.save);
    permissions(folder.path, refused.folder);
    {
      const AsAnotherUser other;
      try {
        Restart();
        ADD_FAILURE() << refused.key << ": started with " << store->GetRawInt("coin");
        store.reset();
      } catch (const StartRefusal& refusal) {
        EXPECT_EQ(refusal.textKey, refused.key);
        EXPECT_THAT(refusal.what(), HasSubstr(refused.words));
      }
    }
    // The folder comes first, since the file in it cannot be reached without the folder's rights.
    permissions(folder.path, fs::perms::owner_all);
    permissions(folder.path / "save.sqlite", fs::perms(0600));
    Restart();
    EXPECT_EQ(store->TakeNotice(), std::nullopt) << refused.key;
    EXPECT_EQ(store->GetInt("coin"), 200) << refused.key;
    store.reset();
  }
}

TEST_F(PreferenceStoreTest, AnObstacleInTheCopysPlaceIsToldAsSuchAndTheSaveGoesOn) {
  SaveTwice();
  remove(folder.path / "save-copy.sqlite");
  create_directory(folder.path / "save-copy.sqlite");
  Restart();
  EXPECT_EQ(store->TakeNotice(), SaveNotice::CopyCannotBeKept);
  EXPECT_EQ(store->TakeNotice(), std::nullopt);
  // Without a place for its copy the save must still take new values.
  store->SetInt("coin", 300);
  store->Commit();
  store->Abandon();
  Restart();
  EXPECT_EQ(store->GetInt("coin"), 300);
  EXPECT_EQ(store->TakeNotice(), SaveNotice::CopyCannotBeKept) << "at each start";
}

// A start killed after it restored the copy, before the player was told, tells at the next.
TEST_F(PreferenceStoreTest, AWarningOfARestoreIsKeptUntilItIsTaken) {
  SaveTwice();
  folder.Write("save.sqlite", "ruined");
  Restart();
  // Peeking leaves the notice untaken, so the player counts as not yet told.
  EXPECT_EQ(store->PeekNotice(), SaveNotice::RestoredFromCopy);
  // Stands for the kill: nothing is written on closing, so the warning must already be on the
  // disk.
  store->Abandon();
  Restart();
  EXPECT_EQ(store->TakeNotice(), SaveNotice::RestoredFromCopy);
  EXPECT_EQ(store->GetInt("coin"), 100);
  // Settles that the notice was taken, which must outlast the Abandon that follows.
  store->Commit();
  store->Abandon();
  Restart();
  EXPECT_EQ(store->TakeNotice(), std::nullopt);
  EXPECT_EQ(store->GetInt("coin"), 100);
}

}  // namespace
