/*
 * Checks how a campaign stage is started, won and recorded, and what a save yields when it is
 * loaded again. Two plain tests cover the stored mission record and the percentages; the others
 * drive the game through Play scripts that set stored values, tap buttons and wait for states.
 * Stored values go in before `start`, because the game derives its progress from them there.
 * Results are read both from GM, the running state, and from the save, which tells a change in
 * memory from one that lasts.
 */
#include <gmock/gmock.h>

#include "core/buff.h"
#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "core/run_end.h"
#include "core/stage_rules.h"
#include "game_fixture.h"

namespace {

TEST(MissionRecord, ReadsItsDigitsAndTakesNothingElse) {
  struct Case {
    const char* stored;
    const char* rewritten;
    float ring;
  };
  // The record is twelve digits of 0 or 1, stored without leading zeros, so "1000000" stands for
  // 000001000000. A done mission adds 0.084 to the ring, but eleven give 0.85 rather than 0.924,
  // and twelve fill it. Another digit, a sign, a letter or a thirteenth digit voids the whole
  // text, which is written back as "0".
  const Case cases[] = {
      {"101000000000", "101000000000", 2 * 0.084f},
      {"1000000", "1000000", 0.084f},
      {"111111111110", "111111111110", 0.85f},
      {"111111111111", "111111111111", 12 * 0.084f},
      {"", "0", 0},
      {"0", "0", 0},
      {"12", "0", 0},
      {"-1", "0", 0},
      {"1111111111111", "0", 0},
      {"abc", "0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const MissionRecord record = MissionRecord::Parse(c.stored);
    EXPECT_EQ(record.Stored(), c.rewritten);
    EXPECT_FLOAT_EQ(record.RingFill(), c.ring);
  }
  MissionRecord record = MissionRecord::Parse("1000000");
  // A difficulty takes four digits from the left: Normal's mission 1 is digit 4 + 1 = 5, counted
  // from zero. Easy's mission 0 is the very first, so setting it brings the text to its full
  // twelve.
  EXPECT_TRUE(record.IsDone(Difficulty_Normal, 1));
  record.SetDone(Difficulty_Easy, 0);
  EXPECT_EQ(record.Stored(), "100001000000");
}

TEST(RunPercents, NothingToShootOrCollectIsNoPercent) {
  EXPECT_EQ(PercentOf(0, 0), 0);
  // A total of zero gives 0 whatever the count, and a count past its total is held at 100.
  EXPECT_EQ(PercentOf(5, 0), 0);
  EXPECT_EQ(PercentOf(1, 3), 33);
  EXPECT_EQ(PercentOf(3, 3), 100);
  EXPECT_EQ(PercentOf(101, 100), 100);
}

class StageRunTest : public GameTest {
 protected:
  void StartStage(int stage) {
    // When a stage panel is already open, its stage and difficulty are kept and `stage` has no
    // effect, so a test can choose a difficulty first.
    if (GM->GS == GameState::Lobby) {
      Play("tap Go_Map\nwait 0.5");
    }
    if (GM->GS != GameState::MapSelectMenu) {
      Play(fmt::format("tap SelectLevel {}", stage));
    }
    Play("tap GameStart\nuntil Gameplay");
    // These runs are about records, not about enemies.
    EmptyTheStage();
    Play("wait 7");
  }

  void WinAndReturnToMap() {
    GM->runEnd->StageClear();
    Play("until MapSelectMenu 10\nwait 5\nback\nexpect state MapMenu");
  }
};

// A stage flown to its boss's end: the result feeds the daily missions and the running event,
// reports the run and counts its kills toward the achievements, beside the record itself.
TEST_F(StageRunTest, AClearFeedsTheMissionsTheEventAnalyticsAndAchievements) {
  Play("veteran 11\nclock 2027-01-05T10:00:00Z\nset Event_NewYear 2027\nstart\ntap Go_Map");
  Play(
      "wait 0.5\ntap SelectLevel 1\ntap GameStart\nuntil Gameplay\nfly 150\nexpect state "
      "StageClear");
  Play("until MapSelectMenu 15\nwait 2");
  const int kills = GM->NUM_PlayerDestroyEnemies;
  EXPECT_GT(kills, 40);
  EXPECT_EQ(game.Save().GetInt("Mission_Kill"), kills);
  EXPECT_EQ(game.Save().GetInt("Mission_CoinGet"), GM->NUM_earnedCoins);
  EXPECT_GT(GM->NUM_earnedCoins, 0);
  EXPECT_EQ(game.Save().GetInt("EventMissionProgress_2"), kills);
  EXPECT_EQ(game.Save().GetInt("1"), 2) << "cleared on Normal";
  std::vector<std::string> names;
  names.reserve(game.world.events.size());
  for (const AnalyticsEvent& event : game.world.events) {
    names.push_back(event.name);
  }
  EXPECT_THAT(names, testing::IsSupersetOf({"Game_Start", "Game_Complete"}));
  EXPECT_THAT(names, testing::Not(testing::Contains("Game_Fail")));
  // The first stage's boss has no achievement of its own; the kills count toward theirs.
  EXPECT_EQ(game.Save().GetInt("Achieve_KillEnemies"), kills);
}

TEST_F(StageRunTest, AFreshSaveStartsAtTheFirstStageWithFullEnergy) {
  Play("start\nexpect value energy 100");
  // The value is the first stage still without a record, hence 1 before anything is cleared.
  EXPECT_EQ(GM->NUM_lastClearLevel, 1);
  EXPECT_EQ(GM->NUM_stars, 0);
  EXPECT_EQ(GM->NUM_energyMax, 100);
}

TEST_F(StageRunTest, ProgressStopsAtTheFirstStageWithoutARecord) {
  Play("stages 1 5 2\nset 7 3\nset AbilityRank4 3\nstart");
  EXPECT_EQ(GM->NUM_lastClearLevel, 6);
  EXPECT_EQ(GM->NUM_stars, 10) << "stage 7 lies beyond the gap";
  EXPECT_EQ(GM->NUM_energyMax, 110);
  Play("restart\nstages 1 140 1\nset AbilityRank4 7\nstart");
  EXPECT_EQ(GM->NUM_lastClearLevel, 140);
  EXPECT_EQ(GM->NUM_stars, 140);
  EXPECT_EQ(GM->NUM_energyMax, 120);
}

TEST_F(StageRunTest, AnEquippedCraftOutsideTheRosterReadsAsTheFirst) {
  Play("veteran 11\nset currentPlayer 9\nset currentDrone -3\nstart");
  EXPECT_EQ(GM->NUM_currentPlayer, 0);
  EXPECT_EQ(GM->NUM_currentDrone, 0);
  Play("restart\nset Mission_1 \"1x\"\nstart\ntap Go_Map\nwait 0.5\ntap SelectLevel 1");
  Play("expect text \"Shoot down\"");
}

TEST_F(StageRunTest, AFirstClearIsRecordedOnceAndSurvivesAKill) {
  Play("veteran 11\nset 1 0\nstart");
  // Counting stops at once at the empty stage 1, so the stars begin at 0 although the stages after
  // it have theirs.
  ASSERT_EQ(GM->NUM_lastClearLevel, 1);
  const int stars = GM->NUM_stars;
  StartStage(1);
  WinAndReturnToMap();
  Play("expect value 1 1");
  EXPECT_EQ(GM->NUM_stars, stars + 1);
  EXPECT_EQ(GM->NUM_lastClearLevel, 2);
  // Whole, the fighter kept its HP; there was nothing to shoot down or collect.
  Play("expect value Mission_1 \"10000000000\"");
  const FirstClearReward reward = FirstClearRewardOf(1, Difficulty_Easy);
  const int coins = reward.coins + MissionTermsOf(1, Difficulty_Easy).coinsEach;
  Play(fmt::format("expect value coin {}", coins));

  // The replay has to repeat the difficulty already cleared, so Easy is tapped here; StartStage
  // finds the panel open and leaves the choice alone.
  Play("tap SelectLevel 1\ntap SelectDifficulty_Easy");
  StartStage(1);
  WinAndReturnToMap();
  EXPECT_EQ(GM->NUM_stars, stars + 1) << "a replay on the same difficulty adds nothing";
  Play(fmt::format("expect value 1 1\nkill\nstart\nexpect value coin {}", coins));
  Play("expect value Mission_1 \"10000000000\"");
  // In memory the stars went from 0 to 1; the restart counts the save afresh and reaches stages 2
  // to 11 as well.
  EXPECT_EQ(GM->NUM_stars, 11) << "one star each, now that nothing is missing before stage 11";
  EXPECT_EQ(GM->NUM_lastClearLevel, 12);
}

TEST_F(StageRunTest, AStageWithNothingToShootOrCollectMeetsNoSuchMission) {
  Play("veteran 11\nstart");
  StartStage(1);
  // Nothing to shoot down or collect.
  GM->NUM_allEnemies = GM->NUM_destroyEnemies = GM->NUM_PlayerDestroyEnemies = 0;
  GM->NUM_GetCoinsMission = GM->NUM_earnedCoins = 0;
  GM->runEnd->StageClear();
  Play("until MapSelectMenu 10\nwait 3\nexpect text \"(0%)\"");
  const MissionRecord record = MissionRecord::Parse(kMissionRecordPref[1].Get());
  // Missions 0 and 2 are the shooting and the collecting one; mission 1, the kept HP, can still be
  // met here.
  EXPECT_FALSE(record.IsDone(Difficulty_Easy, 0));
  EXPECT_FALSE(record.IsDone(Difficulty_Easy, 2));
}

TEST_F(StageRunTest, AStartFromTheStagePanelForgetsTheModeOfTheLastMenu) {
  Play("veteran 11\nstart");
  GM->OK_weeklyBoss = true;
  GM->NUM_gameMode = SMission_Mode2;
  GM->NUM_infinityMode = Infinity_Roket;
  StartStage(1);
  EXPECT_TRUE(GM->IsCampaignRun());
  EXPECT_TRUE(GM->OBJ_tempCurrentLevel) << "the stage's own template, not a mode's";
}

TEST_F(StageRunTest, TheBombBuffIsGivenOnlyWhenStoredAndOnlyOnce) {
  Play("veteran 11\nstart");
  GM->buff->Go_BuffAd(Buff_Bomb);
  Play("wait 0.2\ntap AdSkip\nwait 0.3");
  StartStage(1);
  EXPECT_EQ(GM->NUM_bombItem, 1) << "an advertisement that never paid gives nothing";

  Play("restart\nset Buff 3\nstart");
  StartStage(1);
  // The stored buff adds one bomb to the usual one, 1 + 1 = 2, and is set back to 0 as it is used,
  // so the replay starts with 1 again.
  EXPECT_EQ(GM->NUM_bombItem, 2);
  Play("expect value Buff 0\nback\ntap Pause_GoReplay\nuntil Gameplay 3\nwait 7");
  EXPECT_EQ(GM->NUM_bombItem, 1);
}

}  // namespace
