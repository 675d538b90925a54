#include <string>

#include <fmt/format.h>

#include "core/game_mnger.h"
#include "core/stage_rules.h"
#include "game_fixture.h"
#include "hangar/hangar_rules.h"
#include "modes/mode_prefs.h"
#include "modes/mode_rules.h"

namespace {

// The honest autopilot flies each mode's stage, through the mode's own menus, with the fighter and
// drone a player who has come that far would have, and wins.
struct ModeStage {
  std::string name;
  int progress;  // the stage the player has cleared
  int level;     // the fighter's level; the drone's follows the campaign's advice
  std::string open;
  std::string done;
};

// The lowest grade, and half step, whose cap lets a fighter reach the level.
std::pair<int, bool> GradeFor(int level) {
  for (int grade = 0; grade <= kTopGrade; ++grade) {
    for (const bool plus : {false, true}) {
      if (FighterGradeNeeds(grade, plus).maxLevel >= level) {
        return {grade, plus};
      }
    }
  }
  return {kTopGrade, true};
}

int DroneGradeFor(int level) {
  for (int grade = 0; grade < kTopGrade; ++grade) {
    if (DroneGradeNeeds(grade).maxLevel >= level) {
      return grade;
    }
  }
  return kTopGrade;
}

std::vector<ModeStage> ModeStages() {
  std::vector<ModeStage> stages;
  // Special missions 2 to 4 at each of the five difficulties, whose grade the fighter has.
  for (int mission = SMission_Mode2; mission <= SMission_Mode4; ++mission) {
    for (int difficulty = 0; difficulty < kMissionDifficulties; ++difficulty) {
      const MissionDifficulty& row = *MissionDifficultyOf(difficulty);
      const int progress = std::max(row.stage, kEndlessFirstLevel) + 5;
      stages.push_back(
          {fmt::format("Mission{}Difficulty{}", mission, difficulty), progress,
           RecommendedFighterLevel(std::max(row.stage, kEndlessFirstLevel), row.difficulty) + 4,
           fmt::format("tap Go_SpecialMission\ntap Go_SpecialMissionSelect {}\n"
                       "tap Select_Difficulty {}",
                       mission, difficulty),
           fmt::format("expect value sMissionResult_{} 2", mission)});
    }
  }
  // Day-of-week bosses, each card's fighter at the level the mode lets it bring.
  for (const auto& [kind, card] : {std::pair{0, 1}, {0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}) {
    const int stage = BossStage(kind, card);
    const int cap = stage + (stage <= 60 ? 10 : stage <= 90 ? 15 : 20);
    stages.push_back(
        {fmt::format("BossOfTheDay{:03}", stage), std::max(stage, 31) + 5, cap,
         fmt::format("tap Go_WeeklyBoss\ntap Select_WeeklyBoss {}\ntap Select_BossLevel {}\n"
                     "tap Go_PlaneMenu\ntap SelectPlane 0\ntap Go_DroneMenu\ntap SelectDrone 0",
                     kind, card),
         fmt::format("expect value WeeklyClear{}_{} 2", kind + 1, card + 1)});
  }
  return stages;
}

class ModeStagesTest : public GameTest, public testing::WithParamInterface<ModeStage> {};

TEST_P(ModeStagesTest, TheAutopilotWinsAtAFittingLevel) {
  const ModeStage& stage = GetParam();
  const auto [grade, plus] = GradeFor(stage.level);
  const int drone = RecommendedDroneLevel(stage.level, 0);
  // Sunday opens every kind of boss.
  Play(fmt::format(
      "clock 2026-03-15T12:00:00Z\nveteran {}\nset energy 999\nset playerLevel1 {}\n"
      "set playerGrade1 {}\nset playerGradePlus1 {}\nset droneLevel1 {}\nset droneGrade1 {}\n"
      "start\ntap Go_Map\nwait 1",
      stage.progress, stage.level, grade, plus ? 1 : 0, drone, DroneGradeFor(drone)));
  Play(stage.open);
  Play("tap Go_Buff\ntap GameStart_Buff\nuntil Gameplay 10\nfly 600");
  EXPECT_EQ(GM->GS, GameState::StageClear) << stage.name << " was not won";
  Play("wait 10");
  Play(stage.done);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeStagesTest, testing::ValuesIn(ModeStages()),
                         [](const testing::TestParamInfo<ModeStage>& info) {
                           return info.param.name;
                         });

}  // namespace

namespace {

// Each endless run goes on until the fighter is lost, and scores on the way.
class EndlessStagesTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(EndlessStagesTest, TheAutopilotFliesUntilTheFighterIsLost) {
  Play(R"(
veteran 25
set playerLevel1 29
set droneLevel1 10
set Select_Flag 1
set UserFlag 1
start
tap Go_Map
wait 1
tap Go_InfinityMenu
)");
  Play("tap Go_InfinityResult " + std::to_string(GetParam()));
  Play("tap Go_Buff\ntap GameStart_Buff\nuntil Gameplay 10\nfly 3600");
  EXPECT_EQ(GM->GS, GameState::Continue);
  Play("wait 20\nuntil InfinityResult 30\nwait 10");
  const char* mode = GetParam() == Infinity_Bomb ? "InfinityBomb_" : "InfinityRoket_";
  EXPECT_GT(EndlessPref(mode, "Score").Get(), 60) << "a run lasts";
}

INSTANTIATE_TEST_SUITE_P(Endless, EndlessStagesTest, testing::Values(Infinity_Bomb, Infinity_Roket),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == Infinity_Bomb ? "BombDefence" : "RocketDodge";
                         });

}  // namespace
