#pragma once

#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/game_mnger.h"
#include "core/stage_rules.h"
#include "game_fixture.h"
#include "hangar/hangar_rules.h"
#include "modes/mode_scripts.h"
#include "platform/engine/game_time.h"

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
inline std::pair<int, bool> GradeFor(int level) {
  for (int grade = 0; grade <= kTopGrade; ++grade) {
    for (const bool plus : {false, true}) {
      if (FighterGradeNeeds(grade, plus).maxLevel >= level) {
        return {grade, plus};
      }
    }
  }
  return {kTopGrade, true};
}

inline int DroneGradeFor(int level) {
  for (int grade = 0; grade < kTopGrade; ++grade) {
    if (DroneGradeNeeds(grade).maxLevel >= level) {
      return grade;
    }
  }
  return kTopGrade;
}

class ModeStageFlight : public GameTest, public testing::WithParamInterface<ModeStage> {
 protected:
  void FlyToAWin() {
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
    Play(kTakeOff);
    const double start = Time::Now();
    Play("fly 600");
    RecordProperty("fighter_level", stage.level);
    RecordProperty("seconds", static_cast<int>(Time::Now() - start));
    EXPECT_EQ(GM->GS, GameState::StageClear) << stage.name << " was not won";
    Play("wait 10");
    Play(stage.done);
  }
};

inline std::string StageName(const testing::TestParamInfo<ModeStage>& info) {
  return info.param.name;
}
