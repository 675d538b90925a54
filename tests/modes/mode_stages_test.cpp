/*
 * Lets the autopilot fly the special missions and the endless modes through their menus.
 * MissionStages builds one entry for each mission and difficulty, and FlyToAWin plays it to a win;
 * the endless runs have their own flight, which must end in a defeat with a score saved.
 */
#include "modes/mode_stages.h"
#include "modes/endless_rules.h"
#include "modes/mode_prefs.h"
#include "modes/mode_scripts.h"
#include "modes/special_mission_rules.h"

namespace {

// GoogleTest calls this while it registers the tests, before any fixture exists, so it may use the
// rule tables but not GM.
std::vector<ModeStage> MissionStages() {
  std::vector<ModeStage> stages;
  // The special missions at each of the five difficulties, whose grade the fighter has.
  for (int mission = SMission_Mode1; mission <= SMission_Mode4; ++mission) {
    for (int difficulty = 0; difficulty < kMissionDifficulties; ++difficulty) {
      // MissionDifficultyOf gives null outside its table, so kMissionDifficulties must not exceed
      // the number of rows.
      const MissionDifficulty& row = *MissionDifficultyOf(difficulty);
      // A row with a low stage is raised to the endless modes' first level; a row at stage 55, if
      // above that floor, gives a progress of 60.
      const int progress = std::max(row.stage, kEndlessFirstLevel) + 5;
      // In the saved result 2 means cleared, where a failed mission leaves 1.
      stages.push_back(
          {fmt::format("Mission{}Difficulty{}", mission, difficulty), progress,
           RecommendedFighterLevel(std::max(row.stage, kEndlessFirstLevel), row.difficulty) + 4,
           fmt::format("tap Go_SpecialMission\ntap Go_SpecialMissionSelect {}\n"
                       "tap Select_Difficulty {}",
                       mission, difficulty),
           fmt::format("expect value sMissionResult_{} 2", mission)});
    }
  }
  return stages;
}

class MissionStagesTest : public ModeStageFlight {};

TEST_P(MissionStagesTest, TheAutopilotWinsAtAFittingLevel) {
  FlyToAWin();
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionStagesTest, testing::ValuesIn(MissionStages()),
                         StageName);

}  // namespace

namespace {

// Each endless run goes on until the fighter is lost, and scores on the way.
class EndlessStagesTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(EndlessStagesTest, TheAutopilotFliesUntilTheFighterIsLost) {
  Play(OnEndlessScreen(25, GetParam(), "set playerLevel1 29\nset droneLevel1 10"));
  Play(kTakeOff);
  const double start = Time::Now();
  // 3600 is only a ceiling: the state checked below is reached when the fighter is lost before it.
  Play("fly 3600");
  RecordProperty("seconds", static_cast<int>(Time::Now() - start));
  EXPECT_EQ(GM->GS, GameState::Continue);
  // The continue offer is left unanswered, and the run must still reach its result screen.
  Play("wait 20\nuntil InfinityResult 30\nwait 10");
  const char* mode = GetParam() == Infinity_Bomb ? "InfinityBomb_" : "InfinityRoket_";
  RecordProperty("score", EndlessPref(mode, "Score").Get());
  EXPECT_GT(EndlessPref(mode, "Score").Get(), 60) << "a run lasts";
}

INSTANTIATE_TEST_SUITE_P(Endless, EndlessStagesTest, testing::Values(Infinity_Bomb, Infinity_Roket),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == Infinity_Bomb ? "BombDefence" : "RocketDodge";
                         });

}  // namespace
