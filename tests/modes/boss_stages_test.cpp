/*
 * Has the autopilot fly the day-of-week bosses and demands a win from each. BossStages builds one
 * ModeStage per pair of kind and card, and the parameterised suite passes them to FlyToAWin as
 * separate tests.
 */
#include "modes/mode_scripts.h"
#include "modes/mode_stages.h"
#include "modes/weekly_boss_rules.h"

namespace {

std::vector<ModeStage> BossStages() {
  std::vector<ModeStage> stages;
  // Day-of-week bosses, each card's fighter as far on as the player: the mode caps its level.
  for (int kind = 0; kind < kBossKinds; ++kind) {
    for (int card = 0; card < kBossCards; ++card) {
      const int stage = BossStage(kind, card);
      // Stages up to 31 share progress 37; stage 40 would give 46.
      const int progress = std::max(stage, 31) + 6;
      // The taps count from 0, the save key from 1.
      stages.push_back(
          {fmt::format("BossOfTheDay{:03}", stage), progress, progress + 4,
           fmt::format("tap Go_WeeklyBoss\ntap Select_WeeklyBoss {}\ntap Select_BossLevel {}\n{}",
                       kind, card, kPickFirstCraft),
           fmt::format("expect value WeeklyClear{}_{} 2", kind + 1, card + 1)});
    }
  }
  return stages;
}

class BossStagesTest : public ModeStageFlight {};

TEST_P(BossStagesTest, TheAutopilotWinsAtAFittingLevel) {
  FlyToAWin();
}

INSTANTIATE_TEST_SUITE_P(BossesOfTheDay, BossStagesTest, testing::ValuesIn(BossStages()),
                         StageName);

}  // namespace
