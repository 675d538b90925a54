/*
 * Tests the ranking rules as plain functions, then score reports and ranking panels in a running
 * game. A score goes from the save into one integer that also carries the flag, and on the world
 * board the craft, then to a board and back through unpacking into the rows on screen. The fixture
 * reads boards through the service and counts visible labels, while Play runs scripted input and
 * lets game time pass. Services answer through callbacks, so the tests wait after a report or a
 * load before they look at its result.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "core/game_mnger.h"
#include "game_fixture.h"
#include "online/leaderboard_manager.h"
#include "online/ranking_menu.h"
#include "online/ranking_rules.h"
#include "online/social_mnger.h"
#include "platform/services/services.h"
#include "settings/localizing_mnger.h"

namespace {

// The value is a row of decimal fields: points, three digits of flag, one of fighter, three of
// fighter level, one of drone, three of drone level. Here that is 1234, 082, 3, 045, 6 and 007.
// The points lead, so boards sort by them first.
TEST(RankingRules, WorldValuesCarryTheFlagAndTheCraftBesideThePoints) {
  const WorldEntry entry{
      .points = 1234, .flag = 82, .fighter = 3, .fighterLevel = 45, .drone = 6, .droneLevel = 7};
  EXPECT_EQ(PackWorldValue(entry), 123'408'230'456'007);
  EXPECT_EQ(UnpackWorldValue(123'408'230'456'007), entry);

  // Out-of-range fields stay within their digits instead of spilling into the next.
  const WorldEntry large{.points = 2'000'000'000, .flag = 5000, .fighterLevel = -3, .drone = 12};
  // Eleven digits lie below the points, and a signed 64-bit integer ends near 92,233,720 times
  // that. Stopping the points at 92,233,719 leaves room for any lower digits. The flag is held to
  // 999, the drone to 9, and the negative level to the lowest value.
  const WorldEntry packed = UnpackWorldValue(PackWorldValue(large));
  EXPECT_EQ(packed, (WorldEntry{.points = 92'233'719, .flag = 999, .drone = 9}));
  // An overflow would most likely show as a negative number, which would put the best score last.
  EXPECT_GT(PackWorldValue(large), 0);
}

// A short value is score * 1000 + flag, so 24,999 with flag 15 gives 24,999,015. The score is
// capped so that the result still fits a signed 32-bit integer.
TEST(RankingRules, ShortValuesEndInTheFlag) {
  EXPECT_EQ(PackShortValue({.score = 24'999, .flag = 15}), 24'999'015);
  EXPECT_EQ(PackShortValue({.score = 125, .flag = 210}), 125'210);
  EXPECT_EQ(UnpackShortValue(125'210), (ShortEntry{.score = 125, .flag = 210}));
  EXPECT_LE(PackShortValue({.score = 1'000'000'000, .flag = 1}), 2'147'483'647);

  // Numbers without a country, here 0 and 250, are shown as the placeholder 211. The flag is
  // unpacked first, so 7,250 gives flag 250 and then 211.
  for (const auto& [flag, shown] :
       {std::pair{0, 211}, {250, 211}, {1, 1}, {210, 210}, {211, 211}}) {
    EXPECT_EQ(ShownFlag(UnpackShortValue(7'000 + flag).flag), shown) << flag;
  }
}

TEST(RankingRules, ScoresAreShownGroupedOrAsTimes) {
  EXPECT_EQ(GroupedNumber(0), "0");
  EXPECT_EQ(GroupedNumber(1050), "1,050");
  EXPECT_EQ(GroupedNumber(-1234567), "-1,234,567");
  EXPECT_EQ(GroupedNumber(1234567, "de_DE.UTF-8"), "1.234.567");
  EXPECT_EQ(GroupedNumber(1234, "fr_FR"), "1\u00A0234");
  EXPECT_EQ(GroupedNumber(1234, "ja_JP"), "1,234");
  // Minutes are not carried into hours: 3725 seconds are 62 minutes and 5 seconds.
  EXPECT_EQ(MinutesAndSeconds(125), "02:05");
  EXPECT_EQ(MinutesAndSeconds(3725), "62:05");
  // Craft are counted from 0 and their pictures from 1, so index 7 uses fighter_8. An index
  // without a picture gets the question mark.
  EXPECT_EQ(CraftSprite("fighter", 7), "fighters/fighter_8");
  EXPECT_EQ(CraftSprite("drone", 9), "icons/question");
}

TEST(RankingRules, TheListsBottomPaddingFollowsTheScreensShape) {
  // The padding is scaled by the screen's ratio over the reference ratio: 1080 / 2340 is about
  // 0.4615, over 0.75 about 0.6154, times 2000 about 1230.8, rounded to 1231. Wider screens never
  // get more than the full padding.
  EXPECT_EQ(FittedBottomPadding(1080.0f / 2340.0f, 0.75f, 2000), 1231);
  EXPECT_EQ(FittedBottomPadding(1536.0f / 2048.0f, 0.75f, 2000), 2000);
  EXPECT_EQ(FittedBottomPadding(1.6f, 0.75f, 2000), 2000);
  EXPECT_EQ(FittedBottomPadding(9.0f / 16.0f, 0.75f, 2000), 1500);
  // Halves go to the even neighbour.
  EXPECT_EQ(FittedBottomPadding(0.5f, 1.0f, 5), 2);
  // A zero reference would divide by zero, so the padding stays as given; a negative ratio gives 0
  // rather than a negative padding.
  EXPECT_EQ(FittedBottomPadding(0.5f, 0.0f, 2000), 2000);
  EXPECT_EQ(FittedBottomPadding(-0.5f, 0.75f, 2000), 0);
}

class LeaderboardTest : public GameTest {
 protected:
  // The values on a board, best first.
  std::vector<std::int64_t> Board(const std::string& setting) {
    // The callback fills this list by reference, so the wait below has to come before the return,
    // while the list still exists.
    std::vector<std::int64_t> values;
    Outside().leaderboards->LoadTop(Config().Text("leaderboards." + setting), 25,
                                    [&](const Leaderboards::Entries& entries) {
                                      for (const LeaderboardEntry& entry : entries.value()) {
                                        values.push_back(entry.value);
                                      }
                                    });
    Play("wait 0.1");
    return values;
  }

  // Labels on screen whose whole text is this.
  int Shown(const std::string& text) {
    // Hidden labels do not count, including those hidden through a parent. The number matters to
    // callers: a player's score is shown twice when it stands both on the board and in the
    // player's own row.
    int count = 0;
    for (const Label* label : game.Game().scene.Root().FindAll<Label>()) {
      count += label->object->IsActive() && label->Text() == text ? 1 : 0;
    }
    return count;
  }

  void Report(RankingType type) {
    // ReportScoreToLeaderboard takes no argument, so the board has to be chosen through this field
    // first.
    GM->leaderboard->leaderboardID = GM->leaderboard->STR_leaderboardID[type];
    GM->leaderboard->ReportScoreToLeaderboard();
    Play("wait 0.1");
  }
};

TEST_F(LeaderboardTest, EachFlagNumberHasItsOwnCountryAndPicture) {
  Play("start");
  std::ifstream list(std::filesystem::path(ORVALIS_CONTENT) / "art/flags/countries.txt");
  // The set drops repeated names while the counter does not, so both equal kFlagCount only if each
  // line names a different country.
  std::set<std::string> countries;
  int count = 0;
  for (std::string line; std::getline(list, line);) {
    if (!line.empty() && !line.starts_with('#')) {
      countries.insert(line);
      ++count;
    }
  }
  EXPECT_EQ(count, kFlagCount);
  EXPECT_EQ(countries.size(), static_cast<std::size_t>(kFlagCount));
  // Runs up to and including the placeholder, which needs a picture as much as the real flags do.
  for (int flag = 0; flag <= kPlaceholderFlag; ++flag) {
    EXPECT_TRUE(Sprite::Exists(FlagSprite(flag))) << flag;
  }
  EXPECT_EQ(FlagSprite(250), "flags/211");
}

TEST_F(LeaderboardTest, NothingIsReportedBeforeAFlagIsChosen) {
  Play("veteran 11\nset Raid_BestScore3 300\nstart");
  Report(Ranking_Raid);
  EXPECT_THAT(Board("raid"), testing::IsEmpty());

  game.Save().SetInt("UserFlag", 15);
  // With a flag chosen, the score alone now decides: 25,000 is refused and 24,999 below is
  // reported, arriving as 24,999,015.
  game.Save().SetInt("Raid_BestScore3", 25'000);
  Report(Ranking_Raid);
  EXPECT_THAT(Board("raid"), testing::IsEmpty());

  game.Save().SetInt("Raid_BestScore3", 24'999);
  Report(Ranking_Raid);
  Report(Ranking_WorldSeason1);
  EXPECT_THAT(Board("raid"), testing::ElementsAre(24'999'015));
  EXPECT_THAT(Board("world_season1"), testing::IsEmpty());
}

TEST_F(LeaderboardTest, WorldPointsAddUpAndReachTheBoardWithTheCraftFlown) {
  Play("veteran 11\nset UserFlag 82\nset WorldRank3_Score 1000\nset playerLevel4 45\nstart");
  // Set after the start, on the running game. The arrays count craft from 0 while the save key
  // counts from 1, so playerLevel4 belongs to index 3.
  GM->NUM_currentPlayer = 3;
  GM->NUM_PlayerLevel[3] = 45;
  GM->NUM_currentDrone = 6;
  GM->NUM_DroneLevel[6] = 7;

  // Adds to the saved points, 1000 + 234 = 1234, and updates the lobby label at once. The report
  // then packs the same fields as the first rules test and has to give the same number.
  GM->leaderboard->Set_WorldRankingScore(234);
  EXPECT_EQ(game.Save().GetInt("WorldRank3_Score"), 1234);
  EXPECT_EQ(GM->social->TXT_Ranking[1]->Text(), GM->LocalMng->STR_Ranking[2] + " 1,234");
  Report(Ranking_WorldSeason2);
  EXPECT_THAT(Board("world_season2"), testing::ElementsAre(123'408'230'456'007));
}

TEST_F(LeaderboardTest, AClockBefore2020KeepsThePointsOffTheWorldBoard) {
  Play("veteran 11\nset UserFlag 82\nset WorldRank3_Score 1000\nclock 2019-12-31T23:00:00Z\nstart");
  Report(Ranking_WorldSeason2);
  EXPECT_THAT(Board("world_season2"), testing::IsEmpty());
  // Only the clock changes between the two reports; the points are not set again, so they have to
  // come from the save.
  Play("clock 2020-01-01T00:30:00Z\nrestart\nstart");
  Report(Ranking_WorldSeason2);
  EXPECT_THAT(Board("world_season2"), testing::SizeIs(1));
}

TEST_F(LeaderboardTest, TheFlagPickerComesFirstAndCannotBeLeftWithoutAChoice) {
  // Flag 211 is the placeholder and counts as no choice, so the picker opens in place of the
  // panel, and the back key cannot close it until a country is tapped.
  Play("veteran 11\nset UserFlag 211\nstart\ntap Go_RankingMenu 4\nwait 0.5");
  EXPECT_TRUE(GM->OK_RankingFlagMenu);
  Play("back\nexpect text \"Choose your country.\"");
  EXPECT_TRUE(GM->OK_RankingFlagMenu);

  Play("tap SelectFlag 82\nback\nwait 1");
  EXPECT_EQ(game.Save().GetInt("UserFlag"), 82);
  EXPECT_EQ(game.Save().GetInt("Select_Flag"), 1);
  EXPECT_FALSE(GM->OK_RankingFlagMenu);
  // Leaving the picker goes on to the panel that was asked for, not back to the lobby.
  EXPECT_TRUE(GM->OK_RankingMenu);
  Play("expect text \"World Ranking Season 2\"\nexpect text \"Pilot\"\nback\nexpect state Lobby");
}

TEST_F(LeaderboardTest, ABoardWithoutTheOwnScoreHidesTheLastBoardsOwnRow) {
  Play("veteran 11\nset UserFlag 82\nset WorldRank3_Score 4321\nstart");
  Play("tap Go_RankingMenu 4\nwait 1");
  // Once in the board's list and once in the player's own row below it.
  EXPECT_EQ(Shown("4,321"), 2);
  EXPECT_EQ(game.Save().GetInt("MyRank"), 1);
  EXPECT_FALSE(GM->OK_backLock);

  Play("tap Go_RankingMenu 0\nwait 1\nexpect text \"No one is on this board yet.\"");
  // The own row belongs to the board shown before and has to be cleared, or an old score would
  // appear under the new title.
  EXPECT_EQ(Shown("4,321"), 0);
  Play("expect text \"World Ranking Season 1 (Ended)\"\nexpect no-button Go_RankingMenu");
}

TEST_F(LeaderboardTest, TheRankingPanelWaitsForASignInAndTheNetwork) {
  Play("service signin fail\nveteran 11\nset UserFlag 9\nstart");
  EXPECT_FALSE(SocialMnger::OK_Login);
  Play("service network fail\ntap Go_RankingMenu 4\nwait 0.5");
  // The network is checked before the sign-in: with both failing, the connection popup appears and
  // the panel stays shut. With the network back, the panel asks for a login instead.
  EXPECT_TRUE(GM->OK_ConnectErrorPopup);
  EXPECT_FALSE(GM->OK_RankingMenu);

  Play("service network ok\ntap Close_ConnectErrorMenu\ntap Go_RankingMenu 4\nwait 0.5");
  Play("expect text \"Log in to see the rankings.\"");
  Play("service signin ok\ntap Login_Leaderboard\nwait 0.5");
  EXPECT_TRUE(SocialMnger::OK_Login);
  Play("back\ntap Go_RankingMenu 4\nwait 1\nexpect no-text \"Log in to see the rankings.\"");
  Play("expect text \"Pilot\"");
}

TEST_F(LeaderboardTest, ABoardThatCannotBeLoadedLeavesTheGameUsable) {
  Play("veteran 11\nset UserFlag 9\nstart\nservice cloud fail\ntap Go_RankingMenu 4\nwait 1");
  // A failed load has to take down the loading menu and release the back key just as a good one
  // does, or the player could not leave the panel.
  EXPECT_FALSE(GM->OBJ_LoadingMenu->IsActiveSelf());
  EXPECT_FALSE(GM->OK_backLock);
  Play("back\nexpect state Lobby\ntap ShowAchievementUI\nwait 1");
  EXPECT_TRUE(GM->OK_ConnectErrorPopup);
  Play("tap Close_ConnectErrorMenu\nservice cloud ok\ntap Go_RankingMenu 4");
  Play("wait 1\nexpect text \"Pilot\"");
}

TEST_F(LeaderboardTest, TheRaidsPanelOpensOverTheRaidMenuAndGoesBackToIt) {
  Play("veteran 45\nset UserFlag 15\nset Raid_BestScore3 24999\nstart\ntap Go_Map\nwait 0.5");
  Play("tap Go_RaidMenu\nwait 0.5\nexpect state RaidMenu");
  Object* raidMenu = game.Game().scene.Root().Find("OBJ_RaidMene");
  // Asserted because the pointer is used throughout the rest of the test.
  ASSERT_NE(raidMenu, nullptr);

  GM->rankingMenu->Go_RankingMenu(Ranking_Raid);
  Play("wait 1");
  // This flag marks the panel as opened from the raid menu. The back key then returns there
  // instead of to the lobby, clears the flag and shows the raid menu again.
  EXPECT_TRUE(GM->OK_raid);
  EXPECT_FALSE(raidMenu->IsActiveSelf());
  EXPECT_EQ(GM->leaderboard->leaderboardID, GM->leaderboard->STR_leaderboardID[Ranking_Raid]);
  EXPECT_EQ(Shown("24,999"), 2);
  // The raid rank has its own key, apart from the MyRank of the world board.
  EXPECT_EQ(game.Save().GetInt("MyRank_raid"), 1);

  Play("back");
  EXPECT_EQ(GM->GS, GameState::RaidMenu);
  EXPECT_FALSE(GM->OK_raid);
  EXPECT_FALSE(GM->OK_RankingMenu);
  EXPECT_TRUE(raidMenu->IsActiveSelf());

  // The explanation opened from the raid menu is the raid's, with the menu's score beside it.
  const std::string raidScore = raidMenu->Find("raidScore")->Get<Label>()->Text();
  GM->rankingMenu->Go_ScoreInfo();
  Play("wait 0.6");
  // One label is the menu's own and the other is the copy in the explanation, which is why the
  // text was read before opening it.
  EXPECT_EQ(Shown(raidScore), 2);
  EXPECT_EQ(Shown(GM->LocalMng->STR_raid[4]), 1);
  Play("tap Close_ScoreInfo\nexpect state RaidMenu");
}

// The endless result screen hands its ranking area over by name; here it is built by hand.
TEST_F(LeaderboardTest, TheEndlessResultScreenGetsItsRowsAndKeepsThem) {
  Play("veteran 25\nset UserFlag 210\nset InfinityRoket_BestScore 125\nstart");
  LeaderboardManager& boards = *GM->leaderboard;
  Object* area = GM->object->AddChild("OBJ_RankingMenuGroup");
  Object* list = area->AddChild("list");
  Object* loading = area->AddChild("loading");
  area->AddChild("signIn")->Hide();
  // The list starts hidden and the loading sign visible, so the checks below prove that showing
  // the board switched both.
  list->Hide();
  for (int index = 0; index < 4; ++index) {
    Object* line = list->AddChild("row");
    RankRow* row = line->Add<RankRow>();
    row->flag_ = line->AddChild("flag")->Add<Image>();
    row->rank_ = line->AddChild("rank")->Add<Label>();
    row->name_ = line->AddChild("name")->Add<Label>();
    row->score_ = line->AddChild("score")->Add<Label>();
    boards.OBJ_InfinityRankGroup[index] = row;
  }
  boards.OBJ_RankingMenuGroup = area;

  // The result screen's state has to be in place before the display call: the mode, the board type
  // and its identifier, and the flag that sends the rows to this area instead of the ranking
  // panel.
  GM->GS = GameState::InfinityResult;
  GM->NUM_infinityMode = Infinity_Roket;
  boards.NUM_RankingType = Ranking_InfinityRocket;
  boards.leaderboardID = boards.STR_leaderboardID[Ranking_InfinityRocket];
  boards.OK_InfinityRankCheck = true;
  boards.AttemptToDisplayLeaderboard();
  Play("wait 1");

  EXPECT_FALSE(GM->OBJ_LoadingMenu->IsActiveSelf());
  // Three rows are for the board, at indices 0 to 2, and index 3 is the player's own.
  EXPECT_EQ(boards.scoresToDisplay, 3);
  EXPECT_TRUE(list->IsActiveSelf());
  EXPECT_FALSE(loading->IsActiveSelf());
  // A board of one: its entry, and the player's own row; no empty lines between.
  for (int index : {0, 3}) {
    const RankRow& row = *boards.OBJ_InfinityRankGroup[index];
    EXPECT_TRUE(row.object->IsActiveSelf()) << index;
    // The score of 125 is a time in seconds, so it is shown as 02:05, while the save below keeps
    // the plain number.
    EXPECT_EQ(row.score_->Text(), "02:05");
    EXPECT_EQ(row.name_->Text(), "Pilot");
    EXPECT_EQ(row.flag_->sprite.Name(), "flags/210");
    EXPECT_EQ(game.Save().GetInt(fmt::format("InfinityRocketRank_Rank{}", index)), 1);
    EXPECT_EQ(game.Save().GetInt(fmt::format("InfinityRocketRank_Score{}", index)), 125);
    EXPECT_EQ(game.Save().GetInt(fmt::format("InfinityRocketRank_Contry{}", index)), 210);
    EXPECT_EQ(game.Save().GetText(fmt::format("InfinityRocketRank_Name{}", index)), "Pilot");
  }
  EXPECT_FALSE(boards.OBJ_InfinityRankGroup[1]->object->IsActiveSelf());
  EXPECT_FALSE(boards.OBJ_InfinityRankGroup[2]->object->IsActiveSelf());
  EXPECT_EQ(game.Save().GetInt("MyRank_infinityRoket"), 1);
  // Rows without an entry are not written to the save, and the keys of the other endless mode stay
  // untouched.
  EXPECT_FALSE(game.Save().Has("InfinityRocketRank_Rank1"));
  EXPECT_FALSE(game.Save().Has("InfinityBombRank_Rank0"));
}

TEST_F(LeaderboardTest, AnotherFlagCanBeChosenFromThePanel) {
  Play("veteran 11\nset UserFlag 82\nstart\ntap Go_RankingMenu 4\nwait 1");
  Play("tap Change_RankingFlag\nwait 0.5\nexpect text \"Choose your country.\"");
  EXPECT_FALSE(GM->OK_backLock);
  Play("tap SelectFlag 7\ntap Close_RankingFlagMenu\nwait 1");
  EXPECT_EQ(game.Save().GetInt("UserFlag"), 7);
  // Closing the picker returns to the panel beneath it, and one back key then leads to the lobby.
  EXPECT_TRUE(GM->OK_RankingMenu);
  Play("back\nexpect state Lobby\nexpect no-button Change_RankingFlag");
}

// Another player's value is outside input: what it names that does not exist shows a placeholder,
// and the name is drawn as it came, tags and all.
class OtherPlayersBoards : public Leaderboards {
 public:
  // This service answers inside the call itself, without waiting. A report may come without a
  // callback, and calling an empty std::function would throw.
  void Report(const std::string&, std::int64_t, std::function<void(bool)> answer) override {
    if (answer) {
      answer(true);
    }
  }
  void LoadTop(const std::string&, int, std::function<void(Entries)> answer) override {
    // The first entry names a flag, a fighter and a drone that do not exist, and the second only
    // ones that do, so the two rows can be told apart by their pictures.
    answer(std::vector<LeaderboardEntry>{
        {"rex", PackWorldValue({.points = 9000, .flag = 999, .fighter = 9, .drone = 8}), 1},
        {"ann", PackWorldValue({.points = 800, .flag = 12, .fighter = 2, .drone = 3}), 2}});
  }
  void LoadOwn(const std::string&, std::function<void(Entries)> answer) override {
    answer(std::vector<LeaderboardEntry>{});
  }
  void LoadNames(const std::vector<std::string>&, std::function<void(Names)> answer) override {
    // One name for two players: the second row is left without one and has to show Unknown.
    answer(std::vector<std::string>{"<color=red>Rex</color>"});
  }
};

TEST_F(LeaderboardTest, OtherPlayersRowsShowOnlyWhatExists) {
  Play("veteran 11\nset UserFlag 9\nset WorldRank3_Score 50\nstart\ntap Go_RankingMenu 4\nwait 1");
  // The usual service is used first, so that an own row exists which the next board has to remove.
  EXPECT_EQ(Shown("50"), 2);
  Outside().leaderboards = std::make_shared<OtherPlayersBoards>();
  GM->rankingMenu->Go_RankingMenu(Ranking_WorldSeason2);
  Play("wait 1");

  EXPECT_EQ(Shown("<color=red>Rex</color>"), 1);
  EXPECT_EQ(Shown("Unknown"), 1);
  EXPECT_EQ(Shown("9,000"), 1);
  // The player has no score on this board, so the earlier board's own row is gone.
  EXPECT_EQ(Shown("50"), 0);
  const auto pictures = [&](const std::string& sprite) {
    int count = 0;
    for (const Image* image : game.Game().scene.Root().FindAll<Image>()) {
      // The sprite is tested before its name is read, since an image may have none.
      count += image->object->IsActive() && image->sprite && image->sprite.Name() == sprite;
    }
    return count;
  };
  EXPECT_EQ(pictures("flags/211"), 1);
  EXPECT_EQ(pictures("flags/12"), 1);

  // The panel's explanation button carries a question mark of its own.
  const int marks = pictures("icons/question");
  Play("tap GetUserInfo 0\nwait 0.6\nexpect text \"No.1\"");
  // One mark for the fighter and one for the drone, on top of those already on the panel.
  EXPECT_EQ(pictures("icons/question"), marks + 2);
  Play("tap Close_GetUserInfo\ntap GetUserInfo 1\nwait 0.6");
  // The second player's craft exist, so the count falls back, and indices 2 and 3 show fighter_3
  // and drone_4.
  EXPECT_EQ(pictures("icons/question"), marks);
  EXPECT_EQ(pictures("fighters/fighter_3"), 1);
  EXPECT_EQ(pictures("drones/drone_4"), 1);
}

}  // namespace
