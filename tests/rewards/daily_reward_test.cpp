#include "rewards/daily_reward.h"
#include "core/game_mnger.h"
#include "game_fixture.h"
#include "platform/services/services.h"
#include "rewards/rewards_prefs.h"
#include "settings/localizing_mnger.h"

namespace {

using DailyRewardTest = GameTest;

DateTime NetworkNow(Simulation& game) {
  return Outside().clock->ToLocal(game.world.networkClock.UtcNow());
}

TEST_F(DailyRewardTest, ALateTimeCountsFromItsArrival) {
  Play("veteran 11\nservice time fail\nstart\nwait 600");
  EXPECT_FALSE(GM->dailyReward->OK_ServerTime);
  Play("service time ok\ntap Go_DailyReward\ntap Close_ConnectErrorMenu\nwait 2");
  ASSERT_TRUE(GM->dailyReward->OK_ServerTime);
  EXPECT_LE(std::abs(DailyReward::baseTime - NetworkNow(game)), 1);
}

TEST_F(DailyRewardTest, ALateFailureLeavesATrustedClockAlone) {
  Play("veteran 11\nstart\nwait 1\nservice time fail");
  ASSERT_TRUE(GM->dailyReward->OK_ServerTime);
  GM->dailyReward->GetNetworkTime();
  Play("wait 2");
  EXPECT_TRUE(GM->dailyReward->OK_ServerTime);
  Play("tap Go_DailyReward\nexpect button RewardClaim");
}

// The daily reward's countdown reads in the language just chosen on its next tick, not only once
// its timer starts again.
TEST_F(DailyRewardTest, ANewLanguageRenamesTheCountdownAtOnce) {
  Play("veteran 11\nstart\nwait 2");
  Play("tap Go_Option\ntap Go_Language\ntap Set_Language 2\ntap Close_Option");
  const std::string german = GM->LocalMng->STR_ResetTime[0];
  Play("wait 2\ntap Go_DailyReward\nwait 1\nexpect text \"" + german + " \"");
}

TEST_F(DailyRewardTest, TimesAreStoredAsUniversalText) {
  Play("zone Europe/Athens\nstart");
  DailyReward::Save_Time("someTime", DateTime(2024, 3, 5, 9, 0, 0));
  EXPECT_EQ(Pref<std::string>("someTime").Get(), "2024-03-05 07:00:00");
  EXPECT_EQ(DailyReward::Load_Time("someTime"), DateTime(2024, 3, 5, 9, 0, 0));
  for (const char* unreadable : {"2024-3-5 7:00:00", "", "2024-02-30 07:00:00"}) {
    Pref<std::string>("someTime").Set(unreadable);
    EXPECT_EQ(DailyReward::Load_Time("someTime"), DateTime(1900, 1, 1)) << unreadable;
  }
  EXPECT_EQ(DailyReward::Load_Time("neverStored"), DateTime(1900, 1, 1));
}

TEST_F(DailyRewardTest, WithoutATrustedTimeNothingIsStampedOrCaughtUp) {
  Play("set energy 20\nservice time fail\nstart\nfocus lose\nfocus gain\nrestart\nkill");
  EXPECT_FALSE(game.Save().Has(kEnergyChargingTimePref.Name()));
  EXPECT_EQ(game.Save().GetInt("energy", 0), 20);
}

TEST_F(DailyRewardTest, EnergyComesBackWhileAway) {
  Play("set energy 20\nstart\nwait 2\nfocus lose\nclock 2026-03-10T12:30:00Z\nfocus gain\nwait 1");
  // Half an hour at one unit in 90 s, give or take the unit under way.
  EXPECT_NEAR(game.Save().GetInt("energy", 0), 40, 1);
  // What was counted is not counted again at the next catch-up.
  GM->dailyReward->Check_EnergyCharging();
  EXPECT_NEAR(game.Save().GetInt("energy", 0), 40, 1);
}

TEST_F(DailyRewardTest, TheRaidCycleIsStampedWithTheTrustedTime) {
  Play("stages 1 30 1\nclock 2026-03-10T12:00:00Z\nstart\nwait 1");
  ASSERT_TRUE(kRaidCooltimePref.Exists());
  EXPECT_LE(std::abs(DailyReward::Load_Time(kRaidCooltimePref.Name()) - NetworkNow(game)), 2);
}

TEST_F(DailyRewardTest, ARaidCycleEndsAfterThreeDaysAndTheNextOneBegins) {
  Play(
      "stages 1 30 1\nset Raid_Cooltime \"2026-03-07 11:00:00\"\nclock "
      "2026-03-10T12:00:00Z\nstart\nwait 2");
  EXPECT_TRUE(GM->OBJ_Alarm[Alarm_Raid]->IsActiveSelf());
  const DateTime next = DailyReward::Load_Time(kRaidCooltimePref.Name());
  EXPECT_LE(std::abs(next - NetworkNow(game)), 3);
  // The new cycle runs: its end is three days off, and nothing ends again meanwhile.
  GM->OBJ_Alarm[Alarm_Raid]->Hide();
  Play("wait 5");
  EXPECT_FALSE(GM->OBJ_Alarm[Alarm_Raid]->IsActiveSelf());
  EXPECT_EQ(DailyReward::Load_Time(kRaidCooltimePref.Name()), next);
}

TEST_F(DailyRewardTest, AResultOfTheOldDayIsNotCutByTheNewOne) {
  Play("veteran 11\nclock 2026-03-10T23:59:30Z\nstart");
  const int days = kAttendNumAllPref.Get();
  GM->GS = GameState::MapSelectMenu;
  ASSERT_TRUE(game.RunUntil([] { return DailyReward::baseTime.SecondOfDay() >= 86398; }, 30));
  // As after a run: the result is still being paid when midnight comes.
  GM->dailyReward->ReCheckTime();
  Play("wait 2");
  EXPECT_EQ(kAttendNumAllPref.Get(), days);
  Play("wait 3");
  EXPECT_EQ(kAttendNumAllPref.Get(), days + 1);
}

}  // namespace

namespace {

// Damaged attendance steps neither index past the calendar nor pay twice: the calendar starts
// again at its first day, and the login week offers no step it cannot pay.
TEST(DamagedAttendanceTest, StepsOutOfRangeAreIgnored) {
  for (const int damaged : {-4, 8, 99}) {
    SCOPED_TRACE(damaged);
    Simulation game;
    game.Save().SetInt("CheckGDPR", 1);
    RunScript(game, fmt::format(R"(set AttendNum {0}
set weekAttend {0}
set Attend_Continuous {0}
set MissionPoint_Reward {0}
veteran 11
set coin 0
start
wait 1
tap Go_DailyReward
expect no-button RewardClaim 1
tap RewardClaim 0
expect value coin 4000
expect value AttendNum 1
tap Close_RewardPopup
tap Close_DailyReward
tap Close_ShopPremium
tap Go_DailyMission
expect no-button Get_DailyPointReward
tap Go_Lobby)",
                                damaged));
    // Past the week's seven steps the icon is gone; below them nothing can be claimed.
    RunScript(game, damaged < 0 ? "tap Go_WeekAttend\nexpect no-button Get_Reward"
                                : "expect no-button Go_WeekAttend");
  }
}

}  // namespace
