#include "core/wallet.h"
#include "game_fixture.h"
#include "hangar/ability_manager.h"
#include "rewards/quest_manager.h"

using AbilityTest = GameTest;

TEST_F(AbilityTest, EveryTrackCountsWhileTheFirstRankIsAffordable) {
  Play("set stone 1\nset coin 2000\nstart");
  EXPECT_EQ(GM->abilityManager->NUM_alarmAbility, 4);
  GM->wallet->CoinSpend(1);
  EXPECT_EQ(GM->abilityManager->NUM_alarmAbility, 0);
}

TEST_F(AbilityTest, RanksAreBoughtInTurnAndRaiseTheEnergyCap) {
  Play(R"(
set stone 20
set coin 100000
set AbilityRank4 2
start
tap Go_UpgradeMunu
tap Go_Ability
tap Go_AbilityInfo4 3
# A rank beyond the next shows the stones held over its price and 30,000 coins, and cannot be
# learned yet.
expect text "20/6"
expect text "30000"
expect no-button Get_Ability
tap Close_AbilityInfo
tap Go_AbilityInfo4 2
tap Get_Ability
expect value AbilityRank4 3
expect value stone 16
expect value coin 85000
expect hub NUM_energyMax 110
tap Go_AbilityInfo4 0
expect no-button Get_Ability
expect text "Owned"
)");
}

// Each track's popup sells its own first rank, at the same price.
TEST_F(AbilityTest, EachTracksFirstRankIsBoughtFromItsOwnPopup) {
  Play("set stone 4\nset coin 8000\nstart\ntap Go_UpgradeMunu\ntap Go_Ability");
  for (int track = 1; track <= 4; ++track) {
    SCOPED_TRACE(track);
    Play(fmt::format("tap Go_AbilityInfo{} 0\ntap Get_Ability\nexpect value AbilityRank{} 1", track,
                     track));
    Play(
        fmt::format("expect value stone {}\nexpect value coin {}", 4 - track, 8000 - 2000 * track));
  }
}

TEST_F(AbilityTest, ShortCoinsRefuseAndSpendNoStones) {
  Play(R"(
set stone 3
set coin 1999
start
tap Go_UpgradeMunu
tap Go_Ability
tap Go_AbilityInfo1 0
tap Get_Ability
expect value stone 3
expect value coin 1999
expect absent AbilityRank1
)");
}

// The quest tab's badge stands for the quests as well as the abilities: a coin change that leaves
// no ability to raise keeps it for a quest that waits.
TEST_F(AbilityTest, ACoinChangeKeepsTheBadgeOfAWaitingQuest) {
  Play("veteran 11\nset AttendNum_All 100\nset stone 0\nset coin 5000\nstart\nwait 1");
  ASSERT_GT(GM->questManager->NUM_alarmQuest, 0);
  ASSERT_TRUE(GM->OBJ_Alarm[Alarm_QuestTab]->IsActiveSelf());
  GM->wallet->CoinSpend(1);
  EXPECT_EQ(GM->abilityManager->NUM_alarmAbility, 0);
  EXPECT_TRUE(GM->OBJ_Alarm[Alarm_QuestTab]->IsActiveSelf());
}

// The stones line reads held over cost, the held number red when short; the get button is there
// only on the next rank with the stones in hand, and leads to the shop when coins fall short.
TEST_F(AbilityTest, TheGetButtonIsOnlyOnTheNextRankThatTheStonesCover) {
  struct Case {
    int stones;
    int level;
    const char* line;
    bool shown;
  };
  const Case cases[] = {
      {3, 0, "<color=white>3</color>/1", false},  // bought
      {3, 2, "<color=red>3</color>/4", false},    // the next, short of stones
      {3, 3, "<color=red>3</color>/6", false},    // after the next
      {4, 2, "<color=white>4</color>/4", true},   // the next, stones in hand
      {9, 3, "<color=white>9</color>/6", false},  // after the next, stones in hand
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Play(fmt::format("restart\nset stone {}\nset coin 1000\nset AbilityRank1 2\nstart", c.stones));
    Play(fmt::format("tap Go_UpgradeMunu\ntap Go_Ability\ntap Go_AbilityInfo1 {}", c.level));
    Object* popup = GM->OBJ_MainCanvas->Parent()->Find("OBJ_AbilityPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Find("TXT_needStone")->Get<Label>()->Text(), c.line);
    EXPECT_EQ(popup->Find("getButton")->IsActiveSelf(), c.shown);
  }
  // Short of coins, the button leads to the shop and spends nothing.
  Play("restart\nset stone 4\nstart\ntap Go_UpgradeMunu\ntap Go_Ability\ntap Go_AbilityInfo1 2");
  Play(
      "tap Get_Ability\nexpect value AbilityRank1 2\nexpect value stone 4\nexpect value coin 1000");
}
