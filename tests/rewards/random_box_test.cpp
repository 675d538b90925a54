#include "rewards/random_box.h"
#include "core/game_mnger.h"
#include "driver/screen_reader.h"
#include "game_fixture.h"
#include "online/online_prefs.h"
#include "platform/services/services.h"
#include "rewards/rewards_prefs.h"
#include "rewards/roulette.h"

namespace {

class RandomBoxTest : public GameTest {
 protected:
  // Closes what the wheel's piece opened: the reward popup, and the show of a box drawn from it.
  void CloseWhatTheSpinOpened() {
    if (GM->OK_ShopResultPopup) {
      Play("tap Close_RewardPopup");
    }
    Play("wait 6");
    if (std::ranges::any_of(TappableButtons(), [](const NamedButton& button) {
          return button.operation == "Close_SupplyShuffle";
        })) {
      Play("tap Close_SupplyShuffle");
    }
  }
};

TEST(RouletteWeightsTest, EveryPieceWinsByItsChance) {
  std::vector<RoulettePieceData> pieces{{.chance = 1}, {.chance = 0}, {.chance = 98}};
  ASSERT_EQ(AccumulateWeights(pieces), 100);
  EXPECT_EQ(PieceForDraw(pieces, 0), 0);
  EXPECT_EQ(PieceForDraw(pieces, 1), 1);  // a chance of 0 still wins with weight 1
  EXPECT_EQ(PieceForDraw(pieces, 2), 2);
  EXPECT_EQ(PieceForDraw(pieces, 99), 2);
}

TEST(RouletteTicksTest, EachDividerThatPassesThePointerTicksOnce) {
  // Dividers stand half a piece past each piece's centre: at 15, 45, 75 degrees and so on.
  const struct {
    float from, to;
    int ticks;
  } turns[] = {{0, 10, 0},  {0, 15, 1},   {14, 16, 1},  {15, 44, 0},
               {0, 100, 3}, {10, 130, 4}, {130, 10, 4}, {0, 3600 + 30, 121}};
  for (const auto& turn : turns) {
    EXPECT_EQ(DividersPassed(turn.from, turn.to, 30, 15), turn.ticks)
        << turn.from << " " << turn.to;
  }
}

TEST_F(RandomBoxTest, APaidSpinTicksForEveryDividerFromItsStartAndNoMore) {
  Play("set Randombox_free 1\nveteran 11\nstart\ntap Go_RandomBox\nwait 0.5");
  Roulette& wheel = *GM->OBJ_MainCanvas->Find("wheel")->Get<Roulette>();
  for (int spin = 0; spin < 2; ++spin) {
    const int before = wheel.ticks;
    const float restedAt = wheel.angle;
    Play("tap ShowRewardedAd 0\ntap AdFinish\nwait 0.1");
    // Its first frames are the fastest: five turns a second and more, several dividers a frame.
    EXPECT_GT(wheel.ticks - before, 1);
    Play("wait 6");
    EXPECT_FALSE(wheel.isSpinning);
    EXPECT_EQ(wheel.ticks - before, DividersPassed(0, wheel.angle, 30, 15)) << spin;
    EXPECT_NE(restedAt, wheel.angle);
    Play("wait 2");
    CloseWhatTheSpinOpened();
    Play("wait 301");
  }
}

TEST(ShuffleOddsTest, SlotsFollowTheirShareOfNinetyNine) {
  const std::pair<int, int> edges[] = {{1, 0},  {20, 0}, {21, 1}, {60, 2}, {61, 3},
                                       {80, 3}, {81, 4}, {90, 4}, {91, 5}, {99, 5}};
  for (const auto& [draw, slot] : edges) {
    EXPECT_EQ(RandomBox::ShuffleSlotFor(draw), slot) << draw;
  }
}

TEST_F(RandomBoxTest, APaidSpinPaysTheWinningPieceAndCoolsDown) {
  // Until the free first spin is used, its entry covers the paid button.
  Play("set Randombox_free 1\nveteran 11\nstart\ntap Go_RandomBox");
  Roulette& wheel = *GM->OBJ_MainCanvas->Find("wheel")->Get<Roulette>();
  for (int spin = 1; spin <= 5; ++spin) {
    GM->rouletteManager->Start_Spin();
    GM->rouletteManager->Start_Spin();  // ignored while the wheel turns
    Play("expect no-button StartRandomBox\nwait 6");
    // The wheel rests inside the piece it drew, away from its dividers.
    const float offset = std::remainder(wheel.angle - 30.0f * wheel.selectedIndex, 360.0f);
    EXPECT_LE(std::abs(offset), 11.25f) << spin;
    CloseWhatTheSpinOpened();
    EXPECT_EQ(kRemainingTimePref.Get(), 5 - spin);
    // Each spin earns ranking points but the day's last.
    EXPECT_EQ(kWorldRankingScorePref.Get(), 50 * std::min(spin, 4)) << spin;
    if (spin < 5) {
      Play("expect no-button ShowRewardedAd\nwait 301\nexpect button ShowRewardedAd");
    }
  }
  EXPECT_EQ(kRandomBoxMissionPref.Get(), 5);
  EXPECT_EQ(kMissionRoulettePref.Get(), 1);
  // Fifty ranking points for each spin but the day's last.
  Play("expect value WorldRank3_Score 200");
  // The day's last spin starts no cooldown: the spins are simply used up.
  Play(
      "expect text \"Complete\"\nexpect no-button ShowRewardedAd\nexpect no-button StartRandomBox");
}

TEST_F(RandomBoxTest, TheTenSpinMissionPaysOnce) {
  Play("set RandomBox_Mission 9\nveteran 11\nstart\ntap Go_RandomBox\ntap Go_RandomBoxMission");
  Play("expect no-button GetMissionReward\ntap Close_RandomBoxMission");
  GM->rouletteManager->Start_Spin();
  Play("wait 6");
  if (GM->OK_ShopResultPopup) {
    Play("tap Close_RewardPopup");
  }
  Play(R"script(tap Go_RandomBoxMission
expect text "(10/10)"
tap GetMissionReward
expect value RandomBox_Mission 0)script");
  EXPECT_GE(game.Save().GetInt("gem", 0), 10);
}

TEST_F(RandomBoxTest, TheFreeSpinIsTakenOnceAndSpendsNoSpin) {
  Play(R"(veteran 11
start
tap Go_RandomBox
tap Get_RouletteRewardFree
wait 5
expect value coin 4000
expect value Randombox_free 1
expect value Mission_Roulette 1
expect absent RemainingTime
tap Close_RewardPopup
expect button ShowRewardedAd
back
restart
tap Go_RandomBox
expect no-button Get_RouletteRewardFree)");
}

TEST_F(RandomBoxTest, FreeRewardsComeBackWithTheClock) {
  Play("veteran 11\nservice time fail\nstart");
  Object* shop = GM->OBJ_MainCanvas->Find("OBJ_ShopMenu");
  shop->Show();
  Play("expect no-button Get_FreeGem\nservice time ok");
  // A menu of the lobby that asks for the trusted time asks for it again.
  shop->Hide();
  Play("tap Go_DailyReward\ntap Close_ConnectErrorMenu\nwait 1");
  shop->Show();
  Play(
      "tap Get_FreeGem\nexpect value AdWatched_FreeGem 1\nexpect value gem 10\ntap "
      "Close_RewardPopup");
  Play("expect no-button Get_FreeGem\nexpect button ShowRewardedAd 6");
  // Each advertisement claim below the cap cools down; the last turns the kind off for the day.
  for (int claim = 2; claim <= 4; ++claim) {
    GM->randomBox->Get_FreeGemAd();
    Play("tap Close_RewardPopup");
    EXPECT_EQ(kFreeGemPref.Get(), claim);
    Play(claim < 4 ? "expect no-button ShowRewardedAd 6\nwait 301\nexpect button ShowRewardedAd 6"
                   : "expect no-button ShowRewardedAd 6\nexpect text \"3/3\"");
  }
}

// An advertisement claim's time is kept as the device's local time, and a time written another
// usual way still counts; one that cannot be read cools down in full from now.
TEST_F(RandomBoxTest, FreeCooldownsKeepTheDevicesLocalTime) {
  Play("zone Asia/Seoul\nveteran 11\nset AdWatched_FreeGem 2\nstart\nwait 1");
  GM->randomBox->Get_FreeGemAd();
  const std::optional<DateTime> stored = DateTime::Parse(game.Save().GetText("Cooltime_FreeGem"));
  ASSERT_TRUE(stored.has_value());
  EXPECT_LE(std::abs(*stored - Outside().clock->Now()), 1);

  Play(R"(restart
set AdWatched_FreeCoin 2
set Cooltime_FreeCoin "2026/3/10 20:58:00"
set AdWatched_FreeSupplyP 2
set Cooltime_FreeSupplyP "soon"
start
wait 1
tap Go_Shop 0
expect text "02:5"
expect text "04:5"
)");
}

}  // namespace
