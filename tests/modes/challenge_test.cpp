/*
 * Plays the daily challenges from the map: winning one, leaving one, replaying after an ad, the
 * daily reset and the first visit. A shared script fixes the stages, buffs and random mission in
 * the save, so that the flights don't depend on a draw. The tests then compare the save with the
 * challenge object's fields and with the buttons that can be tapped.
 */
#include "core/game_mnger.h"
#include "core/run_end.h"
#include "driver/screen_reader.h"
#include "game_fixture.h"
#include "modes/challenge_mode.h"
#include "modes/mode_prefs.h"
#include "modes/mode_scripts.h"

namespace {

// Opens the first challenge's ready panel. Its stage is the first one, which every build has.
constexpr std::string_view kChallenge1Ready = R"(
veteran 15
set ChallengeStage_1 1
set ChallengeStage_2 12
set ChallengeStage_3 18
set ChallengeBuff_1 0
set ChallengeBuff_2 1
set ChallengeBuff_3 2
set Challenge_RandomMission1 0
start
tap Go_Map
wait 1
tap Go_ChallengeMode
tap Go_ChallengeMapSelect 0
expect no-button Go_Buff
)";

}  // namespace

class ChallengeTest : public GameTest {
 protected:
  // Five seconds into the first challenge's flight, with fighter 0 and drone 0.
  void FlyChallenge1() {
    // The three scripts build on each other: the ready panel must be open before craft can be
    // picked, and the craft picked before take-off.
    Play(kChallenge1Ready);
    Play(kPickFirstCraft);
    Play(kTakeOff);
    Play("wait 5");
  }
};

TEST_F(ChallengeTest, AWonChallengePaysItsRewardAndMissionsAndIsDoneForTheDay) {
  FlyChallenge1();
  // Take-off already stores 1, the mark that a challenge left halfway keeps; a win turns it into
  // 2. The fighter is stored as its index plus one, so fighter 0 reads 1 and 0 means none.
  Play("expect value ChallengeDone_1 1\nexpect value ChallengePlane_1 1");
  EXPECT_EQ(GM->NUM_currentLevel, 1);
  EXPECT_EQ(GM->NUM_currentDifficulty, Difficulty_Challenge);
  // Nothing was shot down and no coins were offered: the shares read 0 % and are not met.
  GM->runEnd->StageClear();
  Play("until ChallengeMapselect 20\nwait 4");
  // Full HP and a boosted fighter meet the other two: 6 medals each and 1 each for the progress.
  Play(R"(
expect value ChallengeDone_1 2
expect value ChallengeMission1_1 0
expect value ChallengeMission1_2 1
expect value ChallengeMission1_3 1
expect value coin 1500
expect value medal 14
)");
  // The return to the map has to release the back key and put the player's own fighter back in
  // place of the one flown.
  EXPECT_FALSE(GM->OK_backLock);
  EXPECT_EQ(GM->NUM_currentPlayer, GM->NUM_testPlayer);
}

TEST_F(ChallengeTest, ALeftChallengeStaysFailedWithItsFighterLockedUntilTheReplay) {
  FlyChallenge1();
  Play(R"(
back
tap Pause_ExitGameConfirm
tap Pause_GoHome
wait 2
expect state ChallengeMapselect
expect value ChallengeDone_1 1
expect value coin 0
back
expect state ChallengeMenu
expect button Challenge_RePlayAD 0
tap Go_ChallengeMapSelect 1
tap Go_PlaneMenu
expect no-button SelectPlane 0
)");
  // The replay works on the challenge that this field names, so it is set first. Calling the
  // replay directly leaves out the ad that the button would show.
  GM->challengeMode->NUM_tempDiifcult = 0;
  GM->challengeMode->Challenge_RePlay();
  Play("expect value ChallengeDone_1 0\nexpect value ChallengePlane_1 0");
}

TEST_F(ChallengeTest, AReplayBurstsOverTheCardOfTheChallengeReplayed) {
  Play("set ChallengeDone_2 1\nset ChallengeDone_3 1\nveteran 15\nstart\ntap Go_Map\nwait 1");
  Play("tap Go_ChallengeMode\nwait 0.5");
  const Object& burst = *GM->OBJ_MainCanvas->Parent()->Find("Eff_challengeReplay");
  // The lower-numbered card comes second, so a burst that stayed where it last played would fail.
  for (const std::string card : {"2", "1"}) {
    const auto buttons = TappableButtons();
    const auto replay = std::ranges::find_if(buttons, [&](const NamedButton& button) {
      return button.operation == "Challenge_RePlayAD" && button.argument == card;
    });
    ASSERT_NE(replay, buttons.end()) << card;
    // Read before the tap, as the replay changes the card and the button found here may no longer
    // be shown.
    const float cardHeight = replay->button->object->Position().y;
    Play("tap Challenge_RePlayAD " + card + "\ntap AdFinish\nwait 0.2");
    EXPECT_TRUE(burst.IsActive()) << card;
    EXPECT_FLOAT_EQ(burst.Position().y, cardHeight) << card;
  }
}

TEST_F(ChallengeTest, TheDailyResetDrawsANewDay) {
  Play(R"(
veteran 135
set ChallengeDone_2 2
set ChallengePlane_2 3
start
)");
  GM->challengeMode->Challenge_Reset();
  Play("expect value ChallengeDone_2 0\nexpect value ChallengePlane_2 0");
  const ChallengeMode& challenge = *GM->challengeMode;
  // At level 135 the third stage is drawn from 125 to 129.
  EXPECT_GE(challenge.NUM_challengeStage[2], 125);
  EXPECT_LE(challenge.NUM_challengeStage[2], 129);
  EXPECT_NE(challenge.NUM_buffPlane[0], challenge.NUM_buffPlane[1]);
  EXPECT_NE(challenge.NUM_buffPlane[1], challenge.NUM_buffPlane[2]);
  // The preferences are indexed from 1 and the array from 0, so both sides name the third stage.
  EXPECT_EQ(kChallengeStagePref[3].Get(), challenge.NUM_challengeStage[2]);
}

TEST_F(ChallengeTest, AFirstVisitDrawsStagesAndBuffFighters) {
  Play(R"(
veteran 15
start
tap Go_Map
wait 1
tap Go_ChallengeMode
expect text "Stage"
)");
  EXPECT_GT(kChallengeStagePref[1].Get(), 0);
  // Existence is tested instead of a positive value, because 0 is a valid fighter here.
  EXPECT_TRUE(kChallengeBuffPref[1].Exists());
}
