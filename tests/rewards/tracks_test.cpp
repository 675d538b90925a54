#include "core/game_mnger.h"
#include "game_fixture.h"
#include "rewards/daily_mission.h"
#include "rewards/quest_manager.h"
#include "rewards/rewards_prefs.h"
#include "rewards/star_reward.h"
#include "rewards/time_reward.h"
#include "settings/localizing_mnger.h"

namespace {

using TracksTest = GameTest;

TEST(PointRewardsTest, DigitsAreSlotsFromTheLeft) {
  struct Case {
    int packed;
    std::array<int, 5> before;
    std::array<int, 5> after;
  };
  const Case cases[] = {
      {11000, {0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}},
      {110, {1, 0, 0, 0, 0}, {1, 0, 1, 1, 0}},  // slots the number does not reach keep theirs
      {0, {1, 0, 1, 0, 0}, {1, 0, 1, 0, 0}},
      {-5, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
      {987654321, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},  // damaged: extra digits are ignored
  };
  for (const Case& test : cases) {
    std::array<int, 5> slots = test.before;
    DailyMission::UnpackPointRewards(test.packed, slots);
    EXPECT_EQ(slots, test.after) << test.packed;
  }
  EXPECT_EQ(DailyMission::PackPointRewards({1, 1, 0, 1, 0}), 11010);
  EXPECT_TRUE(DailyMission::PointsReach(100, 4));
  EXPECT_FALSE(DailyMission::PointsReach(95, 4));
  EXPECT_TRUE(DailyMission::PointsReach(25, 0));
}

TEST_F(TracksTest, MissionsOpenExactlyWhenReachedAndCloseAtTheReset) {
  Play(R"script(set Mission_Kill 250
set Mission_Attend 1
set Mission_SupplyKill 5
veteran 11
start
wait 1
tap Go_DailyMission
expect text "Destroy enemies (200/200)"
tap ClaimMission 1
tap Close_RewardPopup
tap ClaimMission 0
tap Close_RewardPopup
tap ClaimMission 2
tap Close_RewardPopup
expect value MissionDone_Kill 1
expect value WorldRank3_Score 20
expect button Get_DailyPointReward 1
expect no-button Get_DailyPointReward 2
tap Get_DailyPointReward 1
expect value MissionPoint_Reward 10000
tap Close_RewardPopup
expect no-button ClaimMission 3)script");
  // Yesterday's reached mission must not pay after the reset.
  GM->NUM_MissionCoinGet = 300;
  kMissionCoinGetPref.Set(300);
  GM->DM->MissionCheck();
  Play("expect button ClaimMission 3");
  GM->DM->MissionReset();
  Play("expect no-button ClaimMission 3\nexpect no-button Get_DailyPointReward 1");
  EXPECT_EQ(kMissionPointRewardPref.Get(), 0);
  EXPECT_EQ(GM->DM->Num_missionPoint, 0);
  EXPECT_EQ(GM->NUM_MissionEnemyKill, 0);
}

TEST_F(TracksTest, ThePlayTimeTrackFollowsTheLobbySeconds) {
  Play("veteran 11\nstart\nwait 1");
  GM->timeReward->Num_PlayTime = 298;
  Play("wait 1\ntap Go_TimeReward\nexpect no-button Get_TimeReward\ntap Close_TimeReward");
  EXPECT_FALSE(GM->OBJ_Alarm[Alarm_TimeReward]->IsActiveSelf());
  Play("wait 2");
  EXPECT_TRUE(GM->OBJ_Alarm[Alarm_TimeReward]->IsActiveSelf());
  Play("tap Go_TimeReward\ntap Get_TimeReward 1\nexpect value TimeReward 1\ntap Close_RewardPopup");
  Play("expect value WorldRank3_Score 5");
  // A member may claim the premium step of the same number too; others are sent to the shop.
  Play("expect button Get_TimeRewardP 1\nexpect no-button Get_TimeReward 2");
  GM->timeReward->Num_PlayTime = 1800;
  GM->timeReward->Check_TimeReward();
  Play("expect button Get_TimeReward 2\nexpect no-button Get_TimeReward 3");
  GM->OK_PremiumMember = true;
  Play("tap Get_TimeRewardP 1\nexpect value TimeReward_P 1");
}

TEST_F(TracksTest, TheStarTrackOffersOneStepAtATime) {
  Play("veteran 11\nstart\ntap Go_Map\nwait 1\ntap Go_StarRewardMenu");
  GM->NUM_stars = 60;
  GM->starReward->CheckStarReward();
  // Energy and keys offer the next step at once, coins and gems when their count-up ends.
  for (int step = 0; step < 6; ++step) {
    Play("tap GetStarReward\nwait 3");
    if (GM->OK_ShopResultPopup) {
      Play("tap Close_RewardPopup");
    }
    if (GM->OK_getPlanePopup) {
      Play("tap Close_GetDronePopup");
    }
    EXPECT_EQ(kStarRewardPref.Get(), step + 1);
  }
  Play("expect no-button GetStarReward");
  EXPECT_EQ(StarReward::Goal(6), 75);
  EXPECT_EQ(StarReward::Goal(35), 510);
}

TEST_F(TracksTest, QuestLevelsPayAStoneAndNeverGoBack) {
  Play(
      "set AttendNum_All 20\nset quest_Complete3 20\nveteran 11\nstart\nwait 2\ntap "
      "Go_AbilityMenu");
  Play(
      "tap Get_Reward 1\nexpect value quest_Level2 1\nexpect value stone 1\ntap Close_RewardPopup");
  // Derived progress carries over to the next goal; counted progress starts again.
  Play("tap Get_Reward 1\nexpect value quest_Level2 2\ntap Close_RewardPopup");
  Play("tap Get_Reward 2\nexpect value quest_Complete3 0\ntap Close_RewardPopup");
  Play("expect no-button Get_Reward 2");
  EXPECT_EQ(GM->questManager->NUM_questGoal[2], 15);
}

// A row shows its progress as it is read, past the goal too, so that the player sees how far ahead
// the next level already stands.
TEST_F(TracksTest, QuestProgressShowsAsReadPastTheGoal) {
  Play(
      "set AttendNum_All 41\nset quest_Level2 1\nset quest_Level1 1\nset quest_Complete1 60\n"
      "veteran 16\nstart\nwait 2\ntap Go_AbilityMenu\nwait 1");
  Play("expect text \"(41/15)\"\nexpect text \"(60/50)\"");
}

TEST_F(TracksTest, TheSecretQuestPaysAStoneAndNamesTheFeatItRewarded) {
  // Its first task: every fighter but the first tried out.
  for (int fighter = 2; fighter <= 8; ++fighter) {
    game.Save().SetInt(fmt::format("quest_testplay{}", fighter), 1);
  }
  Play("veteran 16\nstart\nwait 2\ntap Go_AbilityMenu");
  const std::string feat = GM->LocalMng->STR_secretQuestClear[0];
  ASSERT_FALSE(feat.empty());
  Play(fmt::format("tap Get_RewardSecret\nexpect text \"{}\"", feat));
  Play("expect value quest_Level1 1\nexpect value stone 1");
  Play(fmt::format(
      "tap Close_RewardPopup\nexpect no-button Get_RewardSecret\nexpect no-text \"{}\"", feat));
}

TEST_F(TracksTest, QuestLevelsPastEveryGoalReadAsFinished) {
  // A damaged save: the secret row, a row of seven levels and an endless row far past their ends.
  Play(
      "set quest_Level1 2147483647\nset quest_Level3 2147483647\nset quest_Level9 2147483647\n"
      "veteran 16\nstart\nwait 2\ntap Go_AbilityMenu\nwait 1");
  const QuestManager& quests = *GM->questManager;
  EXPECT_EQ(quests.NUM_questLevel[0], QuestManager::kLevels);
  EXPECT_EQ(quests.NUM_questGoal[2], 999);
  EXPECT_GT(quests.NUM_questGoal[8], 0);
  Play("expect no-button Get_Reward 2");
}

TEST_F(TracksTest, SecretQuestEventsCountOnlyAtTheirOwnLevel) {
  Play("set quest_Level1 1\nveteran 16\nstart\nwait 2");
  QuestManager& quests = *GM->questManager;
  quests.Check_SecretQuest(SecretQuest_Continue);
  quests.Check_SecretQuest(SecretQuest_Bomb);
  GM->OK_testPlay = true;
  quests.Check_SecretQuest(SecretQuest_Bomb);
  GM->OK_testPlay = false;
  EXPECT_EQ(kQuestCompletePref[1].Get(), 1);
  EXPECT_EQ(QuestManager::Goal(0, 1), 50);
  EXPECT_EQ(QuestManager::Goal(7, 10), 22);
  EXPECT_EQ(QuestManager::Goal(1, 7), 999);
}

}  // namespace
