/*
 * Checks the analytics events that SocialMnger sends, comparing names, parameters and values as
 * exact text, Korean included. The fixture starts a game; each test sets the state and save values
 * that the events read, then sends through Sent, which returns just the events added meanwhile.
 * Expected lists are ordered, so a missing, extra or swapped event fails. Values put into GM last
 * until the test changes them, so later sends in a test see what earlier steps left.
 */
#include <gmock/gmock.h>

#include "core/game_mnger.h"
#include "game_fixture.h"
#include "modes/challenge_mode.h"
#include "modes/game_mode.h"
#include "online/social_mnger.h"
#include "rewards/random_box.h"
#include "shop/admob_ad_manager.h"

namespace {

using Parameters = std::vector<AnalyticsParameter>;

class AnalyticsEventsTest : public GameTest {
 protected:
  // Runs before each test body, so GM and its managers are there when a test first uses them.
  AnalyticsEventsTest() { Play("veteran 11\nstart"); }

  // The events that `send` makes, and only those.
  std::vector<AnalyticsEvent> Sent(const std::function<void(SocialMnger&)>& send) {
    // A count rather than an iterator, because sending grows the list and may invalidate iterators
    // into it.
    const std::size_t before = game.world.events.size();
    send(*GM->social);
    // Returns a copy, so a result can be compared after further sends; if nothing was sent, it is
    // empty.
    return {game.world.events.begin() + static_cast<std::ptrdiff_t>(before),
            game.world.events.end()};
  }

  // Sets the running stage only. Some events report NUM_lastClearLevel instead, which a test has
  // to set itself.
  void OnStage(int stage, int difficulty) {
    GM->NUM_currentLevel = stage;
    GM->NUM_currentDifficulty = difficulty;
  }
};

TEST_F(AnalyticsEventsTest, AStageStartNamesTheStageTheCraftTheAttendanceAndTheFighterLevel) {
  OnStage(25, Difficulty_Normal);
  // Craft indexes count from 0 but names and save keys from 1: fighter 2 is reported as Plane_3
  // and its level is read from playerLevel3, and drone 4 becomes Drone_5.
  GM->NUM_currentPlayer = 2;
  GM->NUM_currentDrone = 4;
  game.Save().SetInt("AttendNum_All", 3);
  game.Save().SetInt("playerLevel3", 20);

  EXPECT_THAT(Sent([](SocialMnger& social) { social.Event_LevelStart(); }),
              testing::ElementsAre(AnalyticsEvent{"Game_Start",
                                                  {{"level_name_normal", "Stage(normal)_25"},
                                                   {"character", "Plane_3"},
                                                   {"Drone", "Drone_5"},
                                                   {"Day3", "Stage(normal)_25"},
                                                   {"전투기레벨", "전투기레벨낮음_25"}}}));
}

TEST_F(AnalyticsEventsTest, TheFighterLevelAndAttendanceFollowTheirRules) {
  struct Case {
    int stage;
    int difficulty;
    int level;
    // No value means that the key is absent from the save, which is a different case from a stored
    // 0.
    std::optional<int> attendance;
    std::string dayName;
    std::string verdict;
  };
  // The level needed depends on the stage: at stage 12, level 13 is too low and 14 is enough; at
  // stage 30, 29 is too low and 30 is enough. A low verdict carries the stage number, a high one
  // does not. Attendance 5 still has a name of its own and 6 falls under Day5More, as does a
  // stored 0, while a missing key reads as Day1.
  const Case cases[] = {
      {5, Difficulty_Easy, 1, 1, "Day1", "전투기레벨높음"},
      {12, Difficulty_Hard, 13, 5, "Day5", "전투기레벨낮음_12"},
      {12, Difficulty_Hard, 14, 6, "Day5More", "전투기레벨높음"},
      {30, Difficulty_Easy, 30, 0, "Day5More", "전투기레벨높음"},
      {30, Difficulty_Easy, 29, std::nullopt, "Day1", "전투기레벨낮음_30"},
  };
  // Fighter 0 has its level in playerLevel1, the key that each case writes.
  GM->NUM_currentPlayer = 0;
  for (const Case& each : cases) {
    OnStage(each.stage, each.difficulty);
    game.Save().SetInt("playerLevel1", each.level);
    if (each.attendance) {
      game.Save().SetInt("AttendNum_All", *each.attendance);
    } else {
      // The previous case stored an attendance, and that would be read again if the key were
      // merely left alone: the 0 before the last case would give Day5More instead of Day1.
      game.Save().Delete("AttendNum_All");
    }
    const auto events = Sent([](SocialMnger& social) { social.Event_LevelStart(); });
    // Stops here if the count is wrong, since the indexing below needs one event to exist.
    ASSERT_EQ(events.size(), 1u) << each.stage;
    // Stage, fighter and drone take positions 0 to 2; attendance is at 3 and the level verdict at
    // 4.
    EXPECT_EQ(events[0].parameters[3].name, each.dayName) << each.stage;
    // A parameter's value can be text or a 64-bit integer, so the expected text is converted to
    // that type before the comparison.
    EXPECT_EQ(events[0].parameters[4].value, decltype(events[0].parameters[4].value)(each.verdict))
        << each.stage;
  }
}

TEST_F(AnalyticsEventsTest, SideRunsReportOnlyTheirDefeats) {
  OnStage(7, Difficulty_Hard);
  // With the challenge flag up, three of these four sends must leave nothing behind. The defeat's
  // parameter is plain level_name, without the difficulty ending that a completion uses.
  GM->OK_challengeMode = true;
  EXPECT_THAT(Sent([](SocialMnger& social) {
                social.Event_LevelStart();
                social.Event_StageComplete();
                social.Event_Continue(ContinueChoice::Gem);
                social.Event_StageFail();
              }),
              testing::ElementsAre(AnalyticsEvent{"Game_Fail", {{"level_name", "Stage(hard)_7"}}}));

  // The challenge flag has to go down first; otherwise the silence below could come from it and
  // not from the mission.
  GM->OK_challengeMode = false;
  GM->NUM_gameMode = SMission_Mode2;
  EXPECT_EQ(Sent([](SocialMnger& social) { social.Event_Continue(ContinueChoice::Ad); }).size(),
            0u);

  // With the mission mode cleared, only the endless mode is left, and it silences neither
  // completions nor continues.
  GM->NUM_gameMode = SMission_None;
  GM->NUM_infinityMode = Infinity_Bomb;
  EXPECT_THAT(
      Sent([](SocialMnger& social) {
        social.Event_StageComplete();
        social.Event_Continue(ContinueChoice::Gem2);
      }),
      testing::ElementsAre(
          AnalyticsEvent{"Game_Complete", {{"level_name_hard", "Stage(hard)_7"}}},
          AnalyticsEvent{"Game_Continue",
                         {{"level_name", "Stage(hard)_7"}, {"ContinueChoice", "Continue_Gem2"}}}));
}

TEST_F(AnalyticsEventsTest, EachEventCarriesItsParameters) {
  OnStage(9, Difficulty_Easy);
  // Differs from the running stage, 9, so that the expected text shows which one an event reads:
  // the coin popup names Stage_9, supply boxes and the time deal Stage_12.
  GM->NUM_lastClearLevel = 12;
  GM->NUM_BuffAd = Buff_HP;
  // A banner click takes its menu name from this state.
  GM->GS = GameState::YoutubeMenu;
  game.Save().SetInt("Attend_Continuous", 4);
  // Quest 0 reads quest_Level1 and is reported as SecretQuest; quest 3 reads quest_Level4 and is
  // reported as Quest3. The key is one above the index, the reported number is not.
  game.Save().SetInt("quest_Level1", 6);
  game.Save().SetInt("quest_Level4", 2);

  // Both count from 0 and are reported from 1: 1 becomes Challenge_2, and 3 becomes
  // SpecialMission_4.
  GM->challengeMode->NUM_tempDiifcult = 1;
  GM->gameMode->NUM_currentSMission = 3;

  EXPECT_THAT(
      Sent([](SocialMnger& social) {
        // Set between the sends because the same code 0 has two names: Reward_RandomBox while time
        // remains, Reward_RandomBox5 at 0.
        GM->randomBox->NUM_RemainingTime = 3;
        social.Event_WatchRewardAd(0, "first");
        GM->randomBox->NUM_RemainingTime = 0;
        social.Event_WatchRewardAd(0, "first");
        // Code 1 sends nothing, and neither does 13 below; the expected list goes from the random
        // box straight to the coin popup.
        social.Event_WatchRewardAd(1, "first");
        social.Event_WatchRewardAd(2, "second");
        social.Event_WatchRewardAd(4, "first");
        social.Event_WatchRewardAd(5, "first");
        social.Event_WatchRewardAd(11, "first");
        social.Event_WatchRewardAd(13, "first");
        social.Event_AdRewardBox(2);
        // Levels go out as 64-bit integers, not as text, so the expected 41 must have that type to
        // match.
        social.Event_PlaneLevelUp(3, 41);
        social.Event_DroneLevelUp(0, 7);
        social.Event_SupplyBoxOpen(SupplyType_DroneSupply5);
        // An unknown box type still sends an event, whereas quest 9, product 12 and report kind 5
        // below send none.
        social.Event_SupplyBoxOpen(9);
        social.Event_Attend(6);
        social.Event_QuestComplete(0);
        social.Event_QuestComplete(3);
        social.Event_QuestComplete(9);
        social.Event_BannerClick();
        social.Event_ReviewStar(4.5f);
        social.Event_inAppDate(InAppType_TimeDeal);
        social.Event_inAppDate(12);
        // A failed advertisement is named by this code and not by the text passed along. A changed
        // device time has a fixed text as well; the evolve error sends its argument as given.
        GM->adMnger->Num_ad = AdReward_Energy;
        social.Event_BugReport(BugType_AdLoadFailed, "ignored");
        social.Event_BugReport(BugType_EvolveError, "Castor Lv.12");
        social.Event_BugReport(BugType_DeviceTimeChanged, "ignored");
        social.Event_BugReport(5, "not a kind");
      }),
      testing::ElementsAre(
          AnalyticsEvent{"Watch_RewardAd",
                         {{"AdName", "Reward_RandomBox"}, {"제공된광고", "first"}}},
          AnalyticsEvent{"Watch_RewardAd",
                         {{"AdName", "Reward_RandomBox5"}, {"제공된광고", "first"}}},
          AnalyticsEvent{"Watch_RewardAd",
                         {{"AdName", "Reward_CoinX2Popup"},
                          {"CoinX2_LevelName", "Stage_9"},
                          {"제공된광고", "second"}}},
          AnalyticsEvent{"Watch_RewardAd",
                         {{"AdName", "Reward_ChallengeReplay"},
                          {"ChallengeReplay_Difficulty", "Challenge_2"},
                          {"제공된광고", "first"}}},
          AnalyticsEvent{"Watch_RewardAd",
                         {{"AdName", "Reward_SpecialMissionReplay"},
                          {"SpecialMission_Difficulty", "SpecialMission_4"},
                          {"제공된광고", "first"}}},
          AnalyticsEvent{"Watch_RewardAd", {{"AdName", "Buff_HP"}, {"제공된광고", "first"}}},
          AnalyticsEvent{"Watch_RewardAd", {{"광고시청보상_획득단계", "2단계보상획득"}}},
          AnalyticsEvent{"level_up", {{"character", "Plane_4"}, {"level", std::int64_t{41}}}},
          AnalyticsEvent{"level_up_Drone", {{"character", "Drone_1"}, {"level", std::int64_t{7}}}},
          AnalyticsEvent{"SupplyBoxOpen",
                         {{"SupplyBox", "DroneSupply5"}, {"SupplyBox_LevelName", "Stage_12"}}},
          AnalyticsEvent{"SupplyBoxOpen", {{"SupplyBox", ""}, {"SupplyBox_LevelName", "Stage_12"}}},
          AnalyticsEvent{"Attended",
                         {{"Date_Attended", "Day_6"}, {"Date_ContinuousAttended", "연속출석일_4"}}},
          AnalyticsEvent{"Quest", {{"SecretQuest", "SecretQuest_Level_6"}}},
          AnalyticsEvent{"Quest", {{"Quest3", "Quest_Level_2"}}},
          AnalyticsEvent{"Banner_Click", {{"BannerClick_Menu", "Watch_YouTube"}}},
          AnalyticsEvent{"Review_Star", {{"유저평가", "Star_4.5"}}},
          AnalyticsEvent{"in_app_date", {{"TimeDeal_currentLevel", "Stage_12"}}},
          AnalyticsEvent{"Bug_Report", {{"버그내용", "광고로드실패_에너지"}}},
          AnalyticsEvent{"Bug_Report", {{"버그내용", "Castor Lv.12"}}},
          AnalyticsEvent{"Bug_Report", {{"버그내용", "단말기시간_변경"}}}));
}

// Every code of the tables that names its event by a fixed text: the reward codes without a stage
// or replay, the four supply boxes, the twelve products and the thirteen failed advertisements.
TEST_F(AnalyticsEventsTest, EveryCodeOfTheTablesIsNamedAsTheReportsReadIt) {
  GM->NUM_lastClearLevel = 30;
  GM->NUM_currentLevel = 7;
  // These codes carry only a name and the text passed in. The others up to 13 add a parameter,
  // depend on game state or send nothing.
  const std::pair<int, std::string> adNames[] = {
      {3, "Reward_Energy"},          {6, "Reward_ShopFreeGem"},
      {7, "Reward_ShopFreeCoin"},    {8, "Reward_FreeSupplyPlane"},
      {9, "Reward_FreeSupplyDrone"}, {10, "Reward_WeeklyBossReplay"}};
  for (const auto& [code, name] : adNames) {
    EXPECT_THAT(Sent([&](SocialMnger& social) { social.Event_WatchRewardAd(code, "net"); }),
                testing::ElementsAre(
                    AnalyticsEvent{"Watch_RewardAd", {{"AdName", name}, {"제공된광고", "net"}}}))
        << code;
  }
  // Code 12 names the running stage, 7, and not the last cleared one, 30.
  EXPECT_THAT(
      Sent([](SocialMnger& social) { social.Event_WatchRewardAd(12, "net"); }),
      testing::ElementsAre(AnalyticsEvent{
          "Watch_RewardAd",
          {{"AdName", "Reward_CoinX2"}, {"CoinX2_LevelName", "Stage_7"}, {"제공된광고", "net"}}}));
  // The nearest values on either side of the codes 0 to 13.
  for (const int outside : {-1, 14}) {
    EXPECT_THAT(Sent([&](SocialMnger& social) { social.Event_WatchRewardAd(outside, "net"); }),
                testing::IsEmpty());
  }

  // Indexed by box type, so the order must follow the type values.
  const char* boxes[] = {"PlaneSupply1", "PlaneSupply5", "DroneSupply1", "DroneSupply5"};
  for (int type = 0; type < 4; ++type) {
    EXPECT_THAT(
        Sent([&](SocialMnger& social) { social.Event_SupplyBoxOpen(type); }),
        testing::ElementsAre(AnalyticsEvent{
            "SupplyBoxOpen", {{"SupplyBox", boxes[type]}, {"SupplyBox_LevelName", "Stage_30"}}}));
  }

  // Indexed by product type up to InAppType_FirstBuyReward, in the order of the enum. The product
  // is the parameter's name here, and the last cleared stage is its value.
  const char* products[] = {
      "Gem_currentLevel",           "SpecialPack_currentLevel", "HeroPack_currentLevel",
      "BeginnerPack_currentLevel",  "Premium_currentLevel",     "Premium7X2_currentLevel",
      "Premium30X2_currentLevel",   "GrowthPack_currentLevel",  "TimeDeal_currentLevel",
      "ChristmasPack_currentLevel", "NewYearPack_currentLevel", "FirstBuyReward"};
  for (int type = InAppType_Gem; type <= InAppType_FirstBuyReward; ++type) {
    EXPECT_THAT(
        Sent([&](SocialMnger& social) { social.Event_inAppDate(type); }),
        testing::ElementsAre(AnalyticsEvent{"in_app_date", {{products[type], "Stage_30"}}}));
  }

  // Numbered like the reward codes, so 3 is energy and 10 the weekly boss replay in both. Code 1,
  // the continue offer, sends no watch event but does have a failure text.
  const char* failedAds[] = {
      "광고로드실패_랜덤박스",     "광고로드실패_이어하기",       "광고로드실패_코인두배팝업",
      "광고로드실패_에너지",       "광고로드실패_챌린지",         "광고로드실패_특별임무",
      "광고로드실패_상점보석",     "광고로드실패_상점코인",       "광고로드실패_상점전투기조각",
      "광고로드실패_상점드론조각", "광고로드실패_요일보스재도전", "광고로드실패_버프",
      "광고로드실패_코인두배"};
  for (int code = 0; code <= 12; ++code) {
    EXPECT_THAT(Sent([&](SocialMnger& social) {
                  // Set inside the send because the report reads the code from the manager at that
                  // moment.
                  GM->adMnger->Num_ad = code;
                  social.Event_BugReport(BugType_AdLoadFailed, "x");
                }),
                testing::ElementsAre(AnalyticsEvent{"Bug_Report", {{"버그내용", failedAds[code]}}}))
        << code;
  }
  EXPECT_THAT(Sent([](SocialMnger& social) {
                // Code 13 lies past the failure texts, yet the report is still sent. The code
                // stays at 13 for the next two reports, which take their text from the argument
                // instead.
                GM->adMnger->Num_ad = 13;
                social.Event_BugReport(BugType_AdLoadFailed, "x");
                social.Event_BugReport(BugType_Text, "as written");
                social.Event_BugReport(BugType_Notice, "time deal");
              }),
              testing::ElementsAre(AnalyticsEvent{"Bug_Report", {{"버그내용", ""}}},
                                   AnalyticsEvent{"Bug_Report", {{"버그내용", "as written"}}},
                                   AnalyticsEvent{"Bug_Report", {{"버그내용", "time deal"}}}));

  GM->GS = GameState::Exit;
  // Each click is sent while its own state is set; the comparisons can wait because Sent returned
  // copies. The lobby is reported as OptionMenu.
  const auto exitClick = Sent([](SocialMnger& social) { social.Event_BannerClick(); });
  GM->GS = GameState::Lobby;
  const auto optionClick = Sent([](SocialMnger& social) { social.Event_BannerClick(); });
  EXPECT_THAT(exitClick, testing::ElementsAre(
                             AnalyticsEvent{"Banner_Click", {{"BannerClick_Menu", "ExitMenu"}}}));
  EXPECT_THAT(optionClick, testing::ElementsAre(AnalyticsEvent{
                               "Banner_Click", {{"BannerClick_Menu", "OptionMenu"}}}));
}

}  // namespace
