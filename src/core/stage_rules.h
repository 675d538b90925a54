#pragma once

#include <array>
#include <string>
#include <string_view>

// The campaign's numbers by stage and difficulty.

int EnergyCostOf(int stage);

// The stars needed to enter a stage for the first time; 0 for a stage without a gate.
int StarGateOf(int stage);

int RecommendedFighterLevel(int stage, int difficulty);
int RecommendedDroneLevel(int stage, int difficulty);

// The first clear of a difficulty. Gems are the stage's own.
struct FirstClearReward {
  int coins = 0;
  int planePieces = 0;
  int dronePieces = 0;
};
FirstClearReward FirstClearRewardOf(int stage, int difficulty);

struct MissionTerms {
  int goalPercent = 0;
  int coinsEach = 0;

  // Keys on Easy, medals on Normal, gems on Hard.
  int allClear = 0;
};
MissionTerms MissionTermsOf(int stage, int difficulty);

// Which kind of key all missions on Easy pay.
bool PaysDroneKey(int stage);

int CoinAdRewardOf(int stage);
int BackgroundOfStage(int stage);
bool IsNightStage(int stage);

// The whole percent that `part` is of `whole`, at most 100 (carriers can pay more coins than a
// mission asks for); 0 of nothing.
int PercentOf(double part, double whole);

// A stage's bonus-mission flags: for each difficulty its three missions, then all three together.
class MissionRecord {
 public:
  static constexpr int kFlagsOfDifficulty = 4;
  static constexpr int kAllClear = 3;

  // Stored as the flags' digits without leading zeros. Anything else reads as no flags.
  static MissionRecord Parse(std::string_view stored);
  std::string Stored() const;

  bool IsDone(int difficulty, int mission) const;
  void SetDone(int difficulty, int mission);

  // How full the ring around the stage's button is.
  float RingFill() const;

 private:
  std::string digits_ = std::string(12, '0');
};
