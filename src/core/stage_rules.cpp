/*
 * Computes the campaign's costs, gates, rewards and backgrounds from a stage number and
 * difficulty, and packs a stage's mission flags into a short string. Most lookups turn the stage
 * into a chapter with ChapterOf and read a table through RowOrLast, so stages past a table's end
 * use its last row.
 */
#include "core/stage_rules.h"

#include <algorithm>

#include "core/game_state.h"

namespace {

constexpr int kStagesOfChapter = 10;

// For stages 10, 20 and so on.
constexpr std::array kStarGates = {0, 20, 30, 40, 70, 100, 150, 200, 260, 310, 349, 387, 425, 463};

// By chapter, the last row serving all later ones, and by difficulty.
constexpr MissionTerms kMissionTerms[][3] = {
    {{50, 10, 1}, {60, 20, 10}, {70, 30, 2}},      {{50, 30, 1}, {60, 50, 10}, {70, 70, 2}},
    {{60, 60, 1}, {70, 80, 15}, {80, 100, 3}},     {{60, 90, 1}, {70, 110, 15}, {80, 130, 3}},
    {{70, 120, 1}, {80, 140, 20}, {90, 160, 4}},   {{70, 150, 1}, {80, 170, 20}, {90, 190, 4}},
    {{80, 180, 1}, {90, 200, 25}, {95, 220, 5}},   {{80, 210, 1}, {90, 230, 25}, {95, 250, 5}},
    {{90, 210, 1}, {100, 230, 25}, {100, 250, 5}},
};

// For every twenty stages.
constexpr std::array kCoinAdRewards = {2000, 2300, 2600, 2900, 3200, 3500, 4000};

// Stages count from 1: 1 to 10 give chapter 0 and 11 gives 1. Stage 0 is held at chapter 0.
int ChapterOf(int stage) {
  return std::max(stage - 1, 0) / kStagesOfChapter;
}

template <class Table>
const auto& RowOrLast(const Table& table, int index) {
  return table[std::min<std::size_t>(index, std::size(table) - 1)];
}

}  // namespace

// Rises by one each chapter and stays at 15 from stage 101.
int EnergyCostOf(int stage) {
  return std::min(5 + ChapterOf(stage), 15);
}

int StarGateOf(int stage) {
  return stage % kStagesOfChapter == 0 ? RowOrLast(kStarGates, ChapterOf(stage)) : 0;
}

int RecommendedFighterLevel(int stage, int difficulty) {
  return stage + 2 * difficulty;
}

// Piecewise on the fighter level: 11 gives 3, 26 gives 8, 27 gives 9, 40 gives 15, 41 gives 16 and
// 101 gives 81.
int RecommendedDroneLevel(int stage, int difficulty) {
  const int level = RecommendedFighterLevel(stage, difficulty);
  if (level > 40) {
    return level - (level > 100 ? 20 : 25);
  }
  if (level >= 27) {
    return 9 + (level - 27) / 2;
  }
  return level >= 12 ? 4 + (level - 12) / 3 : 3;
}

FirstClearReward FirstClearRewardOf(int stage, int difficulty) {
  constexpr int kPieces = 5;
  switch (difficulty) {
    case Difficulty_Easy:
      return {.coins = std::min(500 + 20 * stage, 2500), .planePieces = kPieces};
    case Difficulty_Normal:
      return {.coins = std::min(700 + 40 * stage, 4500), .dronePieces = kPieces};
    default:
      return {};
  }
}

MissionTerms MissionTermsOf(int stage, int difficulty) {
  return RowOrLast(RowOrLast(kMissionTerms, ChapterOf(stage)), difficulty);
}

bool PaysDroneKey(int stage) {
  return stage % 2 == 1;
}

int CoinAdRewardOf(int stage) {
  return RowOrLast(kCoinAdRewards, ChapterOf(stage) / 2);
}

int BackgroundOfStage(int stage) {
  // Three stages of each chapter look ahead to the next one's country.
  const int digit = stage % kStagesOfChapter;
  // Stage 13 gives 1 + 1 = 2, while stage 20 gives 1. Numbers past the last stage start from
  // background 0.
  return (stage > kStageCount ? 0 : ChapterOf(stage)) + (digit != 0 && digit % 3 == 0 ? 1 : 0);
}

bool IsNightStage(int stage) {
  const int digit = stage % kStagesOfChapter;
  return digit == 2 || digit == 5 || digit == 6 || digit == 8;
}

// The fraction is cut off, so 99.9 percent counts as 99 and misses a goal of 100.
int PercentOf(double part, double whole) {
  return whole > 0 ? std::min(static_cast<int>(part * 100 / whole), 100) : 0;
}

// Aligns the digits to the right, restoring the zeros that Stored dropped: "1" becomes eleven
// zeros and a 1, the all-clear flag on Hard.
MissionRecord MissionRecord::Parse(std::string_view stored) {
  MissionRecord record;
  if (stored.size() <= record.digits_.size() && stored.find_first_not_of("01") == stored.npos) {
    record.digits_.replace(record.digits_.size() - stored.size(), stored.size(), stored);
  }
  return record;
}

// With no flag set, find returns npos and the minimum keeps the last digit, giving "0" instead of
// an empty string.
std::string MissionRecord::Stored() const {
  return digits_.substr(std::min(digits_.find('1'), digits_.size() - 1));
}

bool MissionRecord::IsDone(int difficulty, int mission) const {
  return digits_.at(difficulty * kFlagsOfDifficulty + mission) == '1';
}

void MissionRecord::SetDone(int difficulty, int mission) {
  digits_.at(difficulty * kFlagsOfDifficulty + mission) = '1';
}

float MissionRecord::RingFill() const {
  // One flag short must not look like a closed ring.
  const auto done = std::ranges::count(digits_, '1');
  // Ten flags give 0.84 and twelve about 1.01; eleven would give 0.92.
  return done == 11 ? 0.85f : static_cast<float>(done) * 0.084f;
}
