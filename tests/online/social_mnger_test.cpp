/*
 * Checks the achievement table and the rule for kill counts on their own, then plays the game to
 * see what reaches the platform. The played tests compare the platform's unlocked list, the texts
 * on the screen and the save, so a report must pass through SocialMnger to count.
 */
#include <gmock/gmock.h>

#include "core/game_mnger.h"
#include "game_fixture.h"
#include "online/achievement_list.h"
#include "online/social_mnger.h"

namespace {

TEST(KillAchievements, OnlyTheHighestLargeTierIsReportedBesideTheFirst) {
  // The largest tier reached comes first, then the 3,000 one: 60,000 kills pass 50,000 but not
  // 100,000. At exactly 3,000 the two are the same tier, which is listed once, and 2,999 gives
  // nothing.
  const std::pair<int, std::vector<std::string_view>> cases[] = {
      {2'999, {}},
      {3'000, {"kills_3000"}},
      {60'000, {"kills_50000", "kills_3000"}},
      {100'000, {"kills_100000", "kills_3000"}},
      {1'000'000, {"kills_1000000", "kills_3000"}},
  };
  for (const auto& [kills, roles] : cases) {
    EXPECT_EQ(KillAchievementRoles(kills), roles) << kills;
  }
}

TEST(Achievements, ThereAreThirtyThreeEachWithASettingAndABadge) {
  const auto& all = AllAchievements();
  ASSERT_EQ(all.size(), 33u);
  // A set drops duplicates, so equal sizes below mean that no two achievements share a role.
  std::set<std::string> roles;
  for (const Achievement& achievement : all) {
    roles.insert(achievement.Role());
  }
  EXPECT_EQ(roles.size(), all.size());
  EXPECT_EQ(all.front().Badge(), "achievements/tutorial");
  EXPECT_EQ(all.back().Badge(), "achievements/boss_13");
  EXPECT_EQ(all[1].Badge(), "achievements/fighter_2");
}

using SocialTest = GameTest;

TEST_F(SocialTest, AchievementsReportWhatIsOwnedAndShowInTheList) {
  // The values 1 and 3 both count as owned, and planes that are not set here must stay out of the
  // list.
  Play("veteran 11\nset playerUnlock2 1\nset playerUnlock5 3\nset droneUnlock8 1\nstart");
  GM->NUM_killEnemiesAchieve = 60'000;
  GM->social->SetAchievement_plane();
  GM->social->SetAchievement_drone();
  GM->social->SetAchievement_enemyKill();
  // Reported a second time on purpose: the exact list below has no room for a repeated entry.
  GM->social->SetAchievement_plane();

  EXPECT_THAT(
      UnlockedAchievements(),
      testing::ElementsAre("achievement.plane_2", "achievement.plane_5", "achievement.drone_8",
                           "achievement.kills_50000", "achievement.kills_3000"));
  // Two planes, one drone and two kill tiers make the 5.
  Play("tap ShowAchievementUI\nwait 1\nexpect text \"5 / 33\"\nexpect text \"Castor Pilot\"");
  Play("expect text \"50,000 Shot Down\"\ntap Close_AchievementUI\nexpect state Lobby");
}

TEST_F(SocialTest, AFailedSignInLeavesEveryOnlineFeatureAskingForIt) {
  Play("service signin fail\nveteran 11\nstart");
  EXPECT_FALSE(SocialMnger::OK_Login);
  // Reported while signed out; the empty list at the end of the test shows that it is not
  // delivered after the later sign-in.
  GM->social->SetAchievement_Tutorial();
  Play("tap ShowAchievementUI\nwait 1\nexpect text \"Log in to see your achievements.\"");
  Play("tap Close_AchievementUI\ntap Go_Option\nwait 0.6\ntap Go_AccountMenu\nwait 0.6");
  Play("tap DataSave\nwait 0.6\nexpect text \"Log in to back up and restore your progress.\"");
  EXPECT_FALSE(game.Save().Has("CloudDelayTime"));

  Play("service signin ok\ntap Login_GooglePlay\nwait 0.5");
  EXPECT_TRUE(SocialMnger::OK_Login);
  EXPECT_EQ(game.Save().GetText("UserDisplayName"), "Pilot");
  EXPECT_THAT(UnlockedAchievements(), testing::IsEmpty());
}

TEST_F(SocialTest, ASignInWithoutANetworkRestoresNothing) {
  // Past the lessons, whose pointing hand holds the back key for a reason of its own.
  Play("veteran 11\nservice network fail\nstart\nwait 2");
  // Sign-in and network fail separately here: the player is signed in, yet neither the back lock
  // nor the loading overlay may be left on.
  EXPECT_TRUE(SocialMnger::OK_Login);
  EXPECT_FALSE(GM->OK_backLock);
  // Reads the overlay's own flag, so a hidden parent cannot make this pass.
  EXPECT_FALSE(GM->OBJ_LoadingMenu->IsActiveSelf());
}

}  // namespace
