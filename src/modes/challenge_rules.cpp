#include "modes/challenge_rules.h"

#include <algorithm>

#include "platform/engine/random.h"

namespace {

// From `low` to `high`, both included.
int Between(int low, int high) {
  return Random::Int(low, high + 1);
}

}  // namespace

std::array<int, 3> DrawChallengeStages(int level) {
  int third = 0;
  int second = 0;
  int first = 0;
  if (level <= 20) {
    third = Between(17, 19);
    second = Between(11, 13);
    first = Between(4, 7);
  } else if (level <= 30) {
    third = Between(26, 29);
    second = Between(17, 21);
    first = Between(10, 14);
  } else if (level <= 40) {
    third = Between(level - 3, level);
    second = third - Between(6, 7);
    first = second - Between(6, 7);
  } else if (level <= 50) {
    third = Between(level - 5, level - 1);
    second = third - Between(7, 10);
    first = second - Between(7, 10);
  } else if (level <= 60) {
    third = Between(level - 5, level - 1);
    second = third - Between(13, 15);
    first = second - Between(8, 10);
  } else if (level <= 70) {
    third = Between(level - 5, level - 1);
    second = third - Between(13, 17);
    first = second - Between(13, 17);
  } else if (level <= 80) {
    third = Between(level - 5, level - 1);
    second = third - Between(16, 20);
    first = third - Between(33, 37);
  } else {
    const int top = std::min(level, 130);
    third = Between(top - 5, top - 1);
    second = third - Between(16, 20);
    first = third - Between(36, 40);
  }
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
