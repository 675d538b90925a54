#include "modes/challenge_rules.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "platform/engine/random.h"

namespace {

// From `low` to `high`, both included.
int Between(int low, int high) {
  return Random::Int(low, high + 1);
}

// Stage numbers or gaps between them, from `least` to `most`.
struct Span {
  int least;
  int most;
};

int Between(Span span) {
  return Between(span.least, span.most);
}

// Up to stage 30 each of the three stages comes from a fixed span.
struct FixedBand {
  int upTo;
  Span first;
  Span second;
  Span third;
};

constexpr FixedBand kFixedBands[] = {
    {20, {4, 7}, {11, 13}, {17, 19}},
    {30, {10, 14}, {17, 21}, {26, 29}},
};

// Above it the third lies a little below the last cleared stage (at most stage 130), the second a
// gap below the third, and the first a gap below the second, or where marked below the third.
struct GapBand {
  int upTo;
  Span thirdBelowTop;
  Span secondGap;
  Span firstGap;
  bool firstBelowThird;
};

constexpr GapBand kGapBands[] = {
    {40, {0, 3}, {6, 7}, {6, 7}, false},    {50, {1, 5}, {7, 10}, {7, 10}, false},
    {60, {1, 5}, {13, 15}, {8, 10}, false}, {70, {1, 5}, {13, 17}, {13, 17}, false},
    {80, {1, 5}, {16, 20}, {33, 37}, true}, {INT_MAX, {1, 5}, {16, 20}, {36, 40}, true},
};

}  // namespace

// The stages are drawn third, second, first.
std::array<int, 3> DrawChallengeStages(int level) {
  const auto isFor = [level](const auto& band) { return level <= band.upTo; };
  if (const auto* fixed = std::ranges::find_if(kFixedBands, isFor);
      fixed != std::end(kFixedBands)) {
    const int third = Between(fixed->third);
    const int second = Between(fixed->second);
    return {Between(fixed->first), second, third};
  }
  const GapBand& band = *std::ranges::find_if(kGapBands, isFor);
  const int top = std::min(level, 130);
  const int third = Between(top - band.thirdBelowTop.most, top - band.thirdBelowTop.least);
  const int second = third - Between(band.secondGap);
  const int first = (band.firstBelowThird ? third : second) - Between(band.firstGap);
  return {first, second, third};
}

std::vector<int> ChallengeBuffCandidates(int level, bool sixthOwned, bool eighthOwned) {
  if (level > 30) {
    return {0, 1, 2, 3, 4, 5, 6, 7};
  }
  std::vector<int> candidates{0, 1, 2};
  if (level > 20) {
    candidates.push_back(3);
  }
  if (sixthOwned) {
    candidates.push_back(5);
  }
  if (eighthOwned) {
    candidates.push_back(7);
  }
  return candidates;
}

std::array<int, 3> DrawChallengeBuffs(std::vector<int> candidates) {
  std::array<int, 3> buffs{};
  for (int& buff : buffs) {
    const int at = Random::Int(0, static_cast<int>(candidates.size()));
    buff = candidates[at];
    candidates.erase(candidates.begin() + at);
  }
  return buffs;
}

int DrawChallengePiece(int level) {
  return Random::Int(0, level < 60 ? 4 : 8);
}

int ChallengeMedalBonus(int level) {
  return level <= 9 ? 0 : std::min(level / 10, 10);
}

int ChallengeDroneGrade(int level) {
  if (level <= 60) {
    return 1;
  }
  if (level <= 80) {
    return 2;
  }
  return level <= 100 ? 3 : 4;
}
