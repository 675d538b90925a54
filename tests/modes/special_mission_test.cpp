/*
 * Brings special missions into play through the menus, forces an ending and checks the result
 * saved for it: 2 for cleared, 1 for failed. Flying builds the script up to the running mission;
 * each test then acts on the live game objects and waits for the selection screen before it reads
 * the save.
 */
#include "core/game_mnger.h"
#include "core/run_end.h"
#include "enemies/enemy_waves.h"
#include "game_fixture.h"
#include "modes/game_mode.h"

using SpecialMissionTest = GameTest;

namespace {

// Mission `mission` at the first difficulty, flown until its play has begun.
std::string Flying(int mission) {
  return fmt::format(R"(
veteran 25
start
tap Go_Map
wait 1
tap Go_SpecialMission
tap Go_SpecialMissionSelect {}
tap Select_Difficulty 0
tap Go_Buff
tap GameStart_Buff
until Gameplay 10
wait 5
)",
                     mission);
}

}  // namespace

TEST_F(SpecialMissionTest, AClearedMissionPaysItsDifficultysRewardOnce) {
  Play(Flying(2));
  EXPECT_EQ(GM->NUM_currentLevel, 10);
  GM->runEnd->StageClear();
  Play(R"(
until SpecialMissionSelect 20
wait 3
expect value sMissionResult_2 2
expect value medal 20
expect value coin 1000
expect text "Mission Complete"
back
expect no-button Go_SpecialMissionSelect 2
expect no-button sMission_RePlayAD 1
)");
  EXPECT_FALSE(GM->gameMode->OK_missionComplete);
}

TEST_F(SpecialMissionTest, TheFifthEscapeEndsTheBlockadeAsFailed) {
  Play(Flying(4));
  GameMode& mission = *GM->gameMode;
  // Two calls more than the limit: the count must stay at 5 once the run has failed.
  for (int escape = 0; escape < 7; ++escape) {
    mission.Mode4_escapeCheck();
  }
  EXPECT_EQ(mission.NUM_escape, 5);
  Play(
      "until SpecialMissionSelect 20\nwait 3\nexpect value sMissionResult_4 1\nexpect absent "
      "medal");
}

TEST_F(SpecialMissionTest, TheBossHuntsClockEndsTheRunAtZero) {
  // Flying's script starts with a line break, which ends the last `set` here. The high levels help
  // the fighter outlast the clock.
  Play("set playerLevel1 80\nset droneLevel1 80\nset playerGrade1 6" + Flying(1));
  // The hunted bomber never comes, so only the clock can end the hunt.
  for (SetActiveEnemyGroup* wave : GM->OBJ_tempCurrentLevel->FindAll<SetActiveEnemyGroup>()) {
    if (wave->OK_boss) {
      Destroy(wave->object);
    }
  }
  Play("fly 200\nuntil SpecialMissionSelect 30\nwait 3\nexpect value sMissionResult_1 1");
  // A failed result could also come from a lost fighter; the spent clock tells the two apart.
  EXPECT_LE(GM->gameMode->remaining, 0);
}
