#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Flies stages and plane stages from the map, on every difficulty, at the levels the stage panel
// recommends, one process a run and as many at once as there are cores.
struct CampaignOptions {
  std::uint32_t seed = 1;
  int from = 1;
  int to = 140;
  bool invulnerable = false;
  bool idle = false;
  // Adds a column: the longest time in a run with no enemy on screen before the last one.
  bool gaps = false;
  int processes = 0;  // 0: one per core
  // When set, each run leaves a picture there, `shotAt` seconds into play.
  std::string shots;
  double shotAt = 30;
  // Game seconds after which a run that is still in play counts as stuck.
  double limit = 400;
  // Only the stages that end with a boss, then the first special mission on each of its
  // difficulties and a raid run; adds the boss's arrival and the length of its fight, and with
  // `shots` a picture of each of its phases instead of one of the run.
  bool bosses = false;
};

struct CampaignRun {
  std::string name;  // the stage template, "Stage_007" or "StagePlane_004"
  int stage = 0;
  int planeStage = 0;  // 0 for an ordinary stage
  int fighter = 0;     // zero-based: the one a plane stage asks for
  int difficulty = 0;  // of a special mission, its row (0 to 4)
  // The plane stages hung from earlier stages, which a player this far has cleared as well.
  std::vector<int> planeStagesBefore;
  enum class Mode : unsigned char { Stage, Mission, Raid };
  Mode mode = Mode::Stage;
};

struct CampaignResult {
  std::string outcome;  // cleared, lost or stuck
  double seconds = 0;
  int killsPercent = 0;
  int coinsPercent = 0;
  int hpPercent = 0;
  double emptySeconds = 0;
  // Seconds of play until the boss came, and from then until it was beaten; below 0 when it did
  // not come or was not beaten.
  double bossArrived = -1;
  double bossSeconds = -1;
  int bossHpPercent = 100;  // what it had left at the end
  int fighterHpAtBoss = 0;  // percent, when the boss came
};

// The runs of the stages FROM to TO, in map order, each on the three difficulties.
std::vector<CampaignRun> CampaignRuns(const CampaignOptions& options);

// One run in this process, from an empty save.
CampaignResult FlyCampaignRun(const CampaignRun& run, const CampaignOptions& options);

// Every run, on child processes; prints one CSV line a run, in order, after a header.
// Returns the number of runs that were not cleared.
int FlyCampaign(const CampaignOptions& options);
