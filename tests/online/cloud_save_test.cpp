#include <gmock/gmock.h>

#include "core/game_mnger.h"
#include "core/launch.h"
#include "game_fixture.h"
#include "online/cloud_document.h"
#include "online/cloud_save_mnger.h"
#include "online/cloud_values.h"
#include "online/social_mnger.h"
#include "platform/services/services.h"
#include "platform/store/xml.h"
#include "rewards/daily_reward.h"

namespace {

class CloudSaveTest : public GameTest {
 protected:
  // A value for each entry that no other entry has, and that the game keeps as it is.
  void FillRichSave() {
    int position = 0;
    for (const CloudValue& entry : CloudValues()) {
      ++position;
      switch (entry.type) {
        case CloudType::Int:
          game.Save().SetInt(entry.key, position * 3 + 1);
          break;
        case CloudType::Float:
          game.Save().SetFloat(entry.key, position + 0.5f);
          break;
        case CloudType::Text:
          game.Save().SetText(entry.key, fmt::format("<{} & \"{}\">", entry.key, position));
          break;
      }
    }
  }

  std::string Backup() { return BuildCloudDocument(game.Save(), DateTime{2000, 1, 1}); }

  static std::vector<std::pair<std::string, std::string>> Values(const std::string& document) {
    return ParseXml(document, "backup").children.at(0).attributes;
  }

  static std::size_t PositionOf(std::string_view key) {
    const auto values = CloudValues();
    return static_cast<std::size_t>(std::ranges::find(values, key, &CloudValue::key) -
                                    values.begin());
  }

  void OpenAccountMenu() { Play("tap Go_Option\nwait 0.6\ntap Go_AccountMenu\nwait 0.6"); }

  // What a new installation has: the profile, and no save.
  void DeleteTheSave() {
    game.Quit();
    for (const auto& entry : std::filesystem::directory_iterator(game.DataFolder())) {
      if (!entry.path().filename().string().starts_with("profile")) {
        std::filesystem::remove_all(entry.path());
      }
    }
  }
};

TEST_F(CloudSaveTest, AFreshInstallationRestoresEveryValueByItself) {
  const std::string empty = Backup();
  FillRichSave();
  // Settled: the day's turn has been taken, as it is before any backup a player makes.
  Play("start\nwait 2");
  const auto saved = Values(Backup());
  OpenAccountMenu();
  Play("tap DataSave\nwait 1\nexpect text \"Your progress has been saved.\"");
  DeleteTheSave();

  Play("start\nwait 2");

  // Every value of the table, in its place, as it was saved; and the save was a rich one, which
  // an empty one would not pass for.
  const auto restored = Values(Backup());
  const auto fresh = Values(empty);
  ASSERT_EQ(saved.size(), static_cast<std::size_t>(kCloudValueCount));
  ASSERT_EQ(restored.size(), saved.size());
  int differentFromEmpty = 0;
  for (int position = 0; position < kCloudValueCount; ++position) {
    const CloudValue& entry = CloudValues()[position];
    EXPECT_EQ(restored[position].first, entry.attribute);
    EXPECT_EQ(restored[position].second, saved[position].second) << entry.key;
    differentFromEmpty += saved[position].second != fresh[position].second ? 1 : 0;
  }
  // All but the day's and the week's counters, which the first start of a day sets back.
  EXPECT_GT(differentFromEmpty, 550);
  EXPECT_EQ(GM->NUM_coin, game.Save().GetInt("coin"));
  EXPECT_EQ(game.Save().GetText("Mission_1"), saved[PositionOf("Mission_1")].second);
}

// The restore that no one asks for follows a sign-in that worked, also one made later by hand.
TEST_F(CloudSaveTest, AFreshInstallationsRestoreWaitsForASuccessfulSignIn) {
  Play("veteran 11\nset coin 4321\nstart\nwait 2");
  OpenAccountMenu();
  Play("tap DataSave\nwait 1\nexpect text \"Your progress has been saved.\"");
  DeleteTheSave();
  Play("veteran 11\nservice signin fail\nstart\nwait 3");
  EXPECT_FALSE(game.Save().Has("coin"));
  EXPECT_FALSE(SocialMnger::OK_Login);
  GameMnger* before = GM;
  Play("service signin ok");
  OpenAccountMenu();
  Play("tap Login_GooglePlay\nwait 3");
  EXPECT_TRUE(SocialMnger::OK_Login);
  EXPECT_NE(GM, before) << "the main scene was loaded again";
  EXPECT_EQ(game.Save().GetInt("coin"), 4321);
  EXPECT_EQ(GM->NUM_coin, 4321);
}

TEST_F(CloudSaveTest, AFreshInstallationWithNothingSavedStartsAnewAndTriesAgainLater) {
  // Past the lessons, whose pointing hand holds the back key for a reason of its own.
  Play("veteran 11\nstart\nwait 2");
  EXPECT_FALSE(game.Save().Has("coin"));
  EXPECT_FALSE(game.Save().Has("Mission_1"));
  EXPECT_FALSE(GM->OK_backLock);
}

TEST_F(CloudSaveTest, ASaveCountsOnlyOnceTheServiceHasIt) {
  Play("veteran 11\nstart");
  OpenAccountMenu();

  Play("service network fail\ntap DataSave\nwait 1");
  EXPECT_TRUE(GM->OK_ConnectErrorPopup);
  EXPECT_FALSE(game.Save().Has("CloudDelayTime"));
  Play("service network ok\ntap Close_ConnectErrorMenu");

  Play("service cloud fail\ntap DataSave\nwait 1");
  EXPECT_TRUE(GM->OK_ConnectErrorPopup);
  EXPECT_FALSE(game.Save().Has("CloudDelayTime"));
  EXPECT_FALSE(GM->OK_backLock);
  Play("tap Close_ConnectErrorMenu\nexpect no-text \"Your progress has been saved.\"");
  Play("expect button DataSave");
}

// Signed out, the save button has no account to save to: it stops there and opens nothing, while
// the menu's own sign-in button stays the way in.
TEST_F(CloudSaveTest, SignedOutTheSaveButtonStopsAndShowsNothing) {
  Play("veteran 11\nservice signin fail\nstart\nwait 2");
  ASSERT_FALSE(SocialMnger::OK_Login);
  OpenAccountMenu();
  Play("tap DataSave\nwait 1");
  Play("expect no-button Close_LoginMenu\nexpect no-text \"Your progress has been saved.\"");
  EXPECT_FALSE(GM->OK_backLock);
  EXPECT_FALSE(GM->OBJ_LoadingMenu->IsActive());
  EXPECT_FALSE(game.Save().Has("CloudDelayTime"));
  Play("expect button DataSave\nexpect button Login_GooglePlay");
}

TEST_F(CloudSaveTest, TheSaveButtonCoolsDownForTenMinutesOnTheDeviceClock) {
  Play("veteran 11\nstart");
  OpenAccountMenu();
  Play("tap DataSave\nwait 1\ntap Close_CloudCompleteMenu\ntap Close_AccountMenu");

  Play("wait 300\ntap Go_AccountMenu\nwait 0.5\nexpect text \"00:04:59\"");
  Play("expect no-button DataSave\ntap Close_AccountMenu");
  const std::string shownWhenClosed = "00:04:59";
  Play("wait 30\ntap Go_AccountMenu\nwait 0.1\nexpect text \"" + shownWhenClosed + "\"");
  Play("wait 1\nexpect text \"00:04:28\"\ntap Close_AccountMenu\nwait 280");
  Play("tap Go_AccountMenu\nwait 1\nexpect button DataSave\nexpect text \"Save\"");
}

TEST_F(CloudSaveTest, AGameThatHasBegunIsNotRestoredByItself) {
  Play("veteran 11\nset coin 700\nstart");
  OpenAccountMenu();
  Play("tap DataSave\nwait 1");
  DeleteTheSave();
  Play("set coin 5\nstart\nwait 2");
  EXPECT_EQ(game.Save().GetInt("coin"), 5);
}

TEST_F(CloudSaveTest, ACooldownFollowsTheDeviceClockEvenBackwards) {
  Play("veteran 11\nstart");
  OpenAccountMenu();
  Play("tap DataSave\nwait 1\ntap Close_CloudCompleteMenu\ntap Close_AccountMenu");
  Play("clock 2026-03-10T11:50:00Z\ntap Go_AccountMenu\nwait 0.5\nexpect text \"00:20:0\"");
}

TEST_F(CloudSaveTest, AnUnreadableBackupChangesNothing) {
  Play("veteran 11\nset coin 500\nstart");
  Outside().savedGames->Commit(CloudSaveMnger::kSavedGameName,
                               {.data = "<ROOT><Save beginnerTime=\"x\" coin=\"lots\"/></ROOT>"},
                               {});
  OpenAccountMenu();
  Play("tap Go_DataLoadMenu\nwait 0.6\ntap DataLoad\nwait 2");

  EXPECT_EQ(game.Save().GetInt("coin"), 500);
  EXPECT_FALSE(game.Save().Has("Mission_1"));
  EXPECT_FALSE(GM->OK_backLock);
  Play("expect state AccountMenu");
}

TEST_F(CloudSaveTest, TheLobbyCannotWriteOverARestoreBeforeTheReload) {
  Play("veteran 11\nset coin 700\nstart");
  OpenAccountMenu();
  Play("tap DataSave\nwait 1\ntap Close_CloudCompleteMenu");
  game.Save().SetInt("coin", 5);
  Play("tap Go_DataLoadMenu\nwait 0.6\ntap DataLoad");
  GameMnger* before = GM;
  Play("wait 0.2");
  game.Save().SetInt("coin", 6);
  Play("wait 1");

  EXPECT_NE(GM, before);
  EXPECT_EQ(game.Save().GetInt("coin"), 700);
  EXPECT_EQ(GM->NUM_coin, 700);
}

// The restore's reload keeps the sign-in and the trusted clock for the new scene to start from; a
// new launch in the same process starts without either, as a new process would.
TEST_F(CloudSaveTest, TheSignInAndTheClockOutliveARestoreButNotTheGame) {
  Play("veteran 11\nset coin 700\nstart");
  OpenAccountMenu();
  Play("tap DataSave\nwait 1\ntap Close_CloudCompleteMenu");
  DailyReward::OK_PremiumOpen = true;
  Play("tap Go_DataLoadMenu\nwait 0.6\ntap DataLoad");
  GameMnger* before = GM;
  ASSERT_TRUE(game.RunUntil([before] { return GM != before; }, 3));
  EXPECT_TRUE(SocialMnger::OK_Login);
  EXPECT_TRUE(DailyReward::IsKnown(DailyReward::baseTime));
  EXPECT_TRUE(DailyReward::OK_PremiumOpen);

  // Without a network no time is fetched, so nothing but the launch can put the clock back.
  Play("restart\nservice network fail");
  game.StartEngine();
  game.Game().LoadScene(kFirstScene);
  ASSERT_TRUE(game.RunUntil([this] { return game.Game().SceneName() == kMainScene; }, 30));
  EXPECT_FALSE(SocialMnger::OK_Login) << "signed in before the games service answered";
  EXPECT_FALSE(DailyReward::OK_PremiumOpen);
  Play("wait 2");
  EXPECT_FALSE(GM->dailyReward->OK_ServerTime);
  EXPECT_FALSE(DailyReward::IsKnown(DailyReward::baseTime)) << "the last game's trusted time";
}

// A backup is outside input: numbers that index the game's tables come back checked, so a restored
// fighter, drone or flag that does not exist is none and the game goes on.
TEST_F(CloudSaveTest, ARestoredIndexThatPointsNowhereIsCheckedWhereItIsRead) {
  Play("veteran 11\nset coin 700\nstart");
  OpenAccountMenu();
  Play("tap DataSave\nwait 1\ntap Close_CloudCompleteMenu");
  PreferenceStore& save = game.Save();
  save.SetInt("currentPlayer", 99);
  save.SetInt("currentDrone", -4);
  save.SetInt("UserFlag", 500);
  save.SetInt("Select_Flag", 1);
  save.SetInt("Raid_Plane", 1 << 30);
  Outside().savedGames->Commit(CloudSaveMnger::kSavedGameName, {.data = Backup()}, {});
  Play("tap Go_DataLoadMenu\nwait 0.6\ntap DataLoad\nwait 2\nexpect state Lobby");

  EXPECT_GE(GM->NUM_currentPlayer, 0);
  EXPECT_LT(GM->NUM_currentPlayer, kCraftCount);
  EXPECT_GE(GM->NUM_currentDrone, 0);
  EXPECT_LT(GM->NUM_currentDrone, kCraftCount);
  Play("tap Go_RankingMenu 4\nwait 1\nexpect text \"Choose your country.\"");
  Play("tap SelectFlag 3\nback\nwait 1\nexpect text \"Pilot\"\nback\nexpect state Lobby");
  Play("monkey 60");
}

}  // namespace
