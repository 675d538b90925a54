/*
 * Builds a list of runs, plays each one with the autopilot and prints one CSV line per run.
 * CampaignRuns reads the plane stages off the map and lays out the list; SetUpScript turns a run
 * into a driver script that fills a save and taps through the menus into play; FlyCampaignRun runs
 * that script, hands the game to the pilot and measures it from a hook called before every frame.
 * FlyCampaign forks a child for each run and gets its line back over a pipe. Lines are kept by run
 * index, so the output follows the list whatever order the children finish in.
 */
#include "driver/campaign.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "core/game_mnger.h"
#include "core/level_select.h"
#include "core/stage_map.h"
#include "core/stage_rules.h"
#include "driver/autopilot.h"
#include "driver/hub_fields.h"
#include "driver/run_watches.h"
#include "driver/script.h"
#include "enemies/enemy_waves.h"
#include "fighter/player.h"
#include "hangar/hangar_rules.h"
#include "modes/special_mission_rules.h"
#include "platform/engine/game_time.h"
#include "platform/ui/slider.h"

namespace {

// A plane stage as the map's button describes it. The place becomes CampaignRun::planeStage, where
// 0 means an ordinary stage, and the fighter is zero-based.
struct PlaneStage {
  int stage;
  int place;
  int fighter;
};

// The map is where the plane stages are decided: which stage each hangs from and which fighter
// it asks for.
std::vector<PlaneStage> PlaneStagesOnTheMap(const CampaignOptions& options) {
  // This starts a whole game just to read the map's buttons, and it does so in the calling
  // process, before FlyCampaign forks. It has to be quit again before anything else here starts a
  // game.
  Simulation simulation(options.seed);
  simulation.Save().SetInt("CheckGDPR", 1);
  simulation.Start();
  std::vector<PlaneStage> found;
  for (const Ref<LevelSelect>& button : GM->stageMap->OBJ_LevelSelectBtn_Plane) {
    if (button) {
      // The button counts fighters from 1 and a run counts them from 0, so reward 3 becomes
      // fighter 2.
      found.push_back({button->NUM_level, button->NUM_planeStage, button->NUM_rewardAirplane - 1});
    }
  }
  simulation.Quit();
  return found;
}

// The lowest grade, and half step, whose cap lets a fighter reach the level.
std::pair<int, bool> FighterGradeFor(int level) {
  // The plain grade is tried before its half step, so the first cap that reaches the level is the
  // lowest. A level above every cap falls through to the top grade with its half step.
  for (int grade = 0; grade <= kTopGrade; ++grade) {
    for (const bool plus : {false, true}) {
      if (FighterGradeNeeds(grade, plus).maxLevel >= level) {
        return {grade, plus};
      }
    }
  }
  return {kTopGrade, true};
}

// The loop stops short of the top grade because that is the answer anyway when no lower cap
// reaches the level.
int DroneGradeFor(int level) {
  for (int grade = 0; grade < kTopGrade; ++grade) {
    if (DroneGradeNeeds(grade).maxLevel >= level) {
      return grade;
    }
  }
  return kTopGrade;
}

// The fighter and drone of the run, at the levels recommended for a stage and difficulty, with
// at least the grade given.
std::string CraftScript(int fighterIndex, int stage, int difficulty, int leastGrade = 0) {
  // The save numbers its per-craft keys from 1 but the current craft from 0: index 2 writes
  // currentPlayer 2 next to playerUnlock3 and playerLevel3. The drone takes the same index as the
  // fighter.
  const int fighter = fighterIndex + 1;
  const int fighterLevel = RecommendedFighterLevel(stage, difficulty);
  const int droneLevel = RecommendedDroneLevel(stage, difficulty);
  auto [grade, plus] = FighterGradeFor(fighterLevel);
  // Raising the grade drops the half step, which was worked out for the lower grade. A grade that
  // already meets the least one keeps its half step.
  if (grade < leastGrade) {
    grade = leastGrade;
    plus = false;
  }
  return fmt::format(
      "set currentPlayer {0}\nset currentDrone {0}\n"
      "set playerUnlock{1} 1\nset playerLevel{1} {2}\nset playerGrade{1} {3}\n"
      "set playerGradePlus{1} {4}\n"
      "set droneUnlock{1} 1\nset droneLevel{1} {5}\nset droneGrade{1} {6}\n",
      fighterIndex, fighter, fighterLevel, grade, plus ? 1 : 0, droneLevel,
      DroneGradeFor(droneLevel));
}

// The first special mission on one of its rows, by the mode's menus, from a save that has
// opened the missions; or a raid run on a fresh pool.
std::string ModeSetUpScript(const CampaignRun& run) {
  constexpr int kMissionsOpen = 20;
  constexpr int kRaidOpens = 30;
  std::string script = "set CheckGDPR 1\nset energy 999\n";
  if (run.mode == CampaignRun::Mode::Mission) {
    // The row is dereferenced unchecked, so a mission run's difficulty must be a valid row, as the
    // loop in CampaignRuns ensures.
    const MissionDifficulty& row = *MissionDifficultyOf(run.difficulty);
    // The row's own stage may lie beyond the stage that opens the missions, so the save clears up
    // to the later of the two: a row at stage 35 clears 1 to 35, a row at stage 5 clears 1 to 20.
    script += fmt::format("stages 1 {} 3\n", std::max(kMissionsOpen, row.stage));
    script += CraftScript(0, row.stage, row.difficulty, row.grade);
    // The closing until makes the script return only once play has begun, so the pilot never
    // starts on a menu.
    script += fmt::format(
        "start\ntap Go_Map\nwait 1\ntap Go_SpecialMission\ntap Go_SpecialMissionSelect 1\n"
        "tap Select_Difficulty {}\ntap Go_Buff\ntap GameStart_Buff\nuntil Gameplay\n",
        run.difficulty);
    return script;
  }
  script += fmt::format("stages 1 {} 3\n", kRaidOpens);
  script += CraftScript(0, kRaidOpens, 0);
  script +=
      "start\ntap Go_Map\nwait 1\ntap Go_RaidMenu true\nwait 2\ntap Go_PlaneMenu\n"
      "tap SelectPlane 0\ntap Go_DroneMenu\ntap SelectDrone 0\ntap Go_Buff\n"
      "tap GameStart_Buff\nuntil Gameplay\n";
  return script;
}

// A player who has cleared everything before the stage on every difficulty, and the stage itself
// up to the difficulty before this one, with the recommended fighter and drone.
std::string SetUpScript(const CampaignRun& run) {
  if (run.mode != CampaignRun::Mode::Stage) {
    return ModeSetUpScript(run);
  }
  std::string script = "set CheckGDPR 1\nset energy 999\n";
  // A plane stage hangs from an ordinary stage that must be cleared first. Plane stage run 4
  // therefore clears stages 1 to 4, while ordinary run 4 clears 1 to 3. For ordinary stage 1 this
  // is 0 and no stages command is written.
  const int lastCleared = run.planeStage != 0 ? run.stage : run.stage - 1;
  if (lastCleared >= 1) {
    script += fmt::format("stages 1 {} 3\n", lastCleared);
  }
  for (const int stage : run.planeStagesBefore) {
    script += fmt::format("set PlaneStage_{} 3\n", stage);
  }
  // The record equals the number of difficulties already cleared, so writing the run's difficulty
  // opens exactly that one: 0 leaves the stage new, 2 leaves only the last difficulty to clear.
  // This comes after the stages command, which for a plane stage has written the ordinary stage
  // under a different key.
  script += run.planeStage != 0 ? fmt::format("set PlaneStage_{} {}\n", run.stage, run.difficulty)
                                : fmt::format("set {} {}\n", run.stage, run.difficulty);
  script += CraftScript(run.fighter, run.stage, run.difficulty);
  // Plane stages share their number with the ordinary stage, and the prefix tells the two buttons
  // apart: plane4 against 4.
  script += fmt::format("start\ntap Go_Map\nwait 0.5\ntap SelectLevel {}{}\n",
                        run.planeStage != 0 ? "plane" : "", run.stage);
  script += "tap GameStart\nuntil Gameplay\n";
  return script;
}

// Null while there is no fighter object, so callers have to check it on every frame.
Player* FighterComponent() {
  return GM->OBJ_Player ? GM->OBJ_Player->TryGet<Player>() : nullptr;
}

}  // namespace

std::vector<CampaignRun> CampaignRuns(const CampaignOptions& options) {
  // Keyed by stage, so the plane stages come out in ascending order. If two buttons named the same
  // stage, the later one would replace the earlier.
  std::map<int, PlaneStage> planes;
  for (const PlaneStage& plane : PlaneStagesOnTheMap(options)) {
    planes[plane.stage] = plane;
  }
  std::vector<CampaignRun> runs;
  // Strictly earlier stages only: the plane stage hung from this very stage is not counted as
  // cleared.
  const auto planeStagesBefore = [&](int stage) {
    std::vector<int> before;
    for (const auto& [planeStage, plane] : planes) {
      if (planeStage < stage) {
        before.push_back(planeStage);
      }
    }
    return before;
  };
  if (options.bosses) {
    for (int stage = options.from; stage <= options.to; ++stage) {
      // With the default range of 1 to 140 this picks stage 1 and the fourteen tens, 45 runs over
      // three difficulties.
      if (stage == 1 || stage % 10 == 0) {
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
          runs.push_back({fmt::format("Stage_{:03}", stage), stage, 0, 0, difficulty,
                          planeStagesBefore(stage)});
        }
      }
    }
    // The missions and the raid are added whatever the stage range is, and plane stages are left
    // out of a boss campaign altogether.
    for (int row = 0; row < kMissionDifficulties; ++row) {
      runs.push_back({"Stage(Mode)_01",
                      MissionDifficultyOf(row)->stage,
                      0,
                      0,
                      row,
                      {},
                      CampaignRun::Mode::Mission});
    }
    runs.push_back({"StageRaid", 30, 0, 0, 0, {}, CampaignRun::Mode::Raid});
    return runs;
  }
  for (int stage = options.from; stage <= options.to; ++stage) {
    const std::vector<int> before = planeStagesBefore(stage);
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
      runs.push_back({fmt::format("Stage_{:03}", stage), stage, 0, 0, difficulty, before});
    }
    if (const auto plane = planes.find(stage); plane != planes.end()) {
      for (int difficulty = 0; difficulty < 3; ++difficulty) {
        runs.push_back({fmt::format("StagePlane_{:03}", stage), stage, plane->second.place,
                        plane->second.fighter, difficulty, before});
      }
    }
  }
  return runs;
}

CampaignResult FlyCampaignRun(const CampaignRun& run, const CampaignOptions& options) {
  // Difficulties stay below 7, so two different pairs of stage and difficulty never share a seed:
  // stage 3 at difficulty 2 adds 23, stage 4 at difficulty 0 adds 28. An ordinary stage and its
  // plane stage do share one.
  Simulation simulation(options.seed + static_cast<std::uint32_t>(run.stage * 7 + run.difficulty));
  RunScript(simulation, SetUpScript(run), run.name);

  Autopilot pilot(simulation);
  pilot.steers = !options.idle;
  pilot.dodges = !options.invulnerable;
  // An invulnerable fighter neither dodges nor uses items, and an idle one uses none either, so
  // what such runs measure is not cut short by a skill or a bomb.
  pilot.usesItems = !options.invulnerable && !options.idle;
  std::optional<double> lastSeen;
  const double start = Time::Now();
  double emptiest = 0;
  double emptiestFrom = 0;
  // The end of the waves: when the boss may come, or the clear on a stage without one.
  std::optional<double> wavesOver;
  std::optional<bool> hasBoss;
  // Starting as true means no picture is wanted from the hook: either no folder was given, or the
  // boss watch takes its own.
  bool shot = options.shots.empty() || options.bosses;
  PopInWatch popIns;
  EscapeWatch escapes;
  // The mission's template name gives way to a plain word in the picture names; the row number
  // keeps its rows apart.
  BossWatch boss(simulation, options.shots,
                 fmt::format("{}_{}", run.mode == CampaignRun::Mode::Mission ? "Mission" : run.name,
                             run.difficulty));
  // Runs before each frame of the flight. The watches, picture and shield come first because they
  // must go on during the boss fight; everything after the wavesOver check stops once the waves
  // have ended.
  pilot.beforeStep = [&] {
    popIns.Look();
    if (options.escapes) {
      escapes.Look(Time::Now() - start);
    }
    if (options.bosses) {
      boss.Look(start);
    }
    if (!shot && Time::Now() - start >= options.shotAt) {
      shot = true;
      simulation.Screenshot(std::filesystem::path(options.shots) /
                            fmt::format("{}_{}.png", run.name, run.difficulty));
    }
    if (options.invulnerable) {
      if (Player* player = FighterComponent()) {
        // Set again on each frame, so the shield holds even if the game clears it in between.
        player->OK_shield = true;
      }
    }
    if (wavesOver) {
      return;
    }
    // The question waits until a level exists and is asked once; the answer is then kept for the
    // run.
    if (!hasBoss && GM->OBJ_tempCurrentLevel) {
      hasBoss = StageHasABoss();
    }
    if (hasBoss.value_or(false) &&
        BossMayCome(GM->NUM_allEnemies, GM->NUM_destroyEnemies, GM->NUM_sawEnemies, true)) {
      wavesOver = Time::Now();
      return;
    }
    // A gap is measured only between two sightings, so the time before the first enemy and after
    // the last is not counted. Enemies seen at 10.0 s and next at 14.5 s give a gap of 4.5 s
    // starting at 10.0 s.
    if (EnemyInView()) {
      if (lastSeen) {
        if (Time::Now() - *lastSeen > emptiest) {
          emptiest = Time::Now() - *lastSeen;
          emptiestFrom = *lastSeen - start;
        }
      }
      lastSeen = Time::Now();
    }
  };
  pilot.Fly(options.limit);

  CampaignResult result;
  // The state is read before Quit. Still being in play means the time limit ran out; any state
  // other than that or the clear counts as a loss.
  const std::string_view state = StateName();
  result.outcome = state == "StageClear" ? "cleared" : state == "Gameplay" ? "stuck" : "lost";
  result.seconds = Time::Now() - start;
  // Without a recorded end of the waves, this is the length of the whole flight.
  result.wavesSeconds = wavesOver.value_or(Time::Now()) - start;
  result.emptySeconds = emptiest;
  result.emptyFrom = emptiestFrom;
  result.poppedIn = popIns.popped;
  for (const EscapeWatch::Escape& escape : escapes.escapes) {
    fmt::print(
        stderr, "{} on difficulty {}: {} left alive at {:.1f} s, last seen at ({:.1f}, {:.1f})\n",
        run.name, run.difficulty, escape.enemy, escape.at, escape.position.x, escape.position.y);
  }
  result.killsPercent = PercentOf(GM->NUM_PlayerDestroyEnemies, GM->NUM_allEnemies);
  result.coinsPercent = PercentOf(GM->NUM_earnedCoins, GM->NUM_GetCoinsMission);
  // The lower bound keeps a gauge below zero from giving a negative percentage.
  result.hpPercent =
      PercentOf(std::max(0.0f, GM->Slider_playerHp->Value()), GM->Slider_playerHp->Max());
  boss.Report(result);
  simulation.Quit();
  return result;
}

int FlyCampaign(const CampaignOptions& options) {
  const std::vector<CampaignRun> runs = CampaignRuns(options);
  // The core count can be reported as 0 when it is unknown, and at least one child must be allowed
  // or the loop below would start none.
  const int most = options.processes > 0
                       ? options.processes
                       : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

  // Each run in its own process, since the engine is one a process; each answers on a pipe.
  struct Child {
    std::size_t run;
    int pipe;
  };
  std::map<pid_t, Child> children;
  std::vector<std::string> lines(runs.size());
  std::size_t next = 0;
  int failed = 0;
  // Output still in the buffer would be copied into every child by fork and could be printed more
  // than once.
  std::fflush(stdout);
  while (next < runs.size() || !children.empty()) {
    while (next < runs.size() && static_cast<int>(children.size()) < most) {
      int ends[2];
      if (pipe(ends) != 0) {
        throw DriverFailure("cannot make a pipe");
      }
      const pid_t pid = fork();
      if (pid < 0) {
        throw DriverFailure("cannot start a process");
      }
      if (pid == 0) {
        close(ends[0]);
        std::string line;
        try {
          // The child works on its own copy of next, which the parent moves on only after the
          // fork.
          const CampaignResult result = FlyCampaignRun(runs[next], options);
          line = fmt::format("{},{},{},{:.1f},{},{},{},{:.1f},{:.1f},{:.1f},{}", runs[next].name,
                             runs[next].difficulty, result.outcome, result.seconds,
                             result.killsPercent, result.coinsPercent, result.hpPercent,
                             result.wavesSeconds, result.emptySeconds, result.emptyFrom,
                             result.poppedIn);
          line += options.bosses ? fmt::format(",{:.1f},{},{:.1f},{}", result.bossArrived,
                                               result.fighterHpAtBoss, result.bossSeconds,
                                               result.bossHpPercent)
                                 : "";
          line += "\n";
        } catch (const std::exception& problem) {
          fmt::print(stderr, "{} on difficulty {}: {}\n", runs[next].name, runs[next].difficulty,
                     problem.what());
          // The eleven fields match the base header: name, difficulty and outcome, then eight
          // zeros. A run that threw is counted as stuck and the campaign goes on.
          line =
              fmt::format("{},{},stuck,0,0,0,0,0,0,0,0\n", runs[next].name, runs[next].difficulty);
        }
        // One short line fits in the pipe's own buffer, so the child can write it and exit
        // although the parent reads only afterwards.
        const ssize_t written = write(ends[1], line.data(), line.size());
        // Leaves without running the exit handlers and static destructors that the child inherited
        // from the parent.
        _exit(written == static_cast<ssize_t>(line.size()) ? 0 : 1);
      }
      // Closed before the next fork so that no later child inherits this write end. Otherwise the
      // read below, for a child that died without answering, would wait as long as that sibling
      // lived.
      close(ends[1]);
      children[pid] = {next++, ends[0]};
    }
    int status = 0;
    // Blocks until some child ends, which frees a place for the next run.
    const pid_t done = wait(&status);
    if (done < 0) {
      break;
    }
    const auto child = children.find(done);
    if (child == children.end()) {
      continue;
    }
    char buffer[512];
    const ssize_t length = read(child->second.pipe, buffer, sizeof buffer);
    close(child->second.pipe);
    const CampaignRun& run = runs[child->second.run];
    // An empty pipe means that the child ended before it could write, for instance in a crash, and
    // the run is reported as stuck.
    lines[child->second.run] =
        length > 0 ? std::string(buffer, static_cast<std::size_t>(length))
                   : fmt::format("{},{},stuck,0,0,0,0,0,0,0,0\n", run.name, run.difficulty);
    children.erase(child);
  }
  fmt::print(
      "template,difficulty,outcome,seconds,kills_percent,coins_percent,hp_percent,waves_seconds,"
      "empty_seconds,empty_from,popped_in{}\n",
      options.bosses ? ",boss_arrived,hp_percent_at_boss,boss_seconds,boss_hp_percent" : "");
  for (const std::string& line : lines) {
    fmt::print("{}", line);
    // Everything but a clear counts as failed, including a line left empty because waiting broke
    // off.
    if (line.find(",cleared,") == std::string::npos) {
      ++failed;
    }
  }
  return failed;
}
