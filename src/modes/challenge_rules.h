#pragma once

#include <array>
#include <vector>

// The daily challenges' draws, missions and pay. Nothing here needs a scene.

// Today's three stages, lowest first, drawn from the first stage not yet cleared.
std::array<int, 3> DrawChallengeStages(int lastClearLevel);
// The fighters that may be drawn as today's buff fighters.
std::vector<int> ChallengeBuffCandidates(int lastClearLevel, bool sixthOwned, bool eighthOwned);
// Three different fighters: attack, HP and drone missiles.
std::array<int, 3> DrawChallengeBuffs(std::vector<int> candidates);
// The fighter and drone piece that the second challenge pays today.
int DrawChallengePiece(int lastClearLevel);

// Medals that each met mission adds to its base of 6.
int ChallengeMedalBonus(int lastClearLevel);
inline int ChallengeMissionMedals(int lastClearLevel) {
  return ChallengeMedalBonus(lastClearLevel) + 6;
}
// The percentage each mission of challenge 0, 1 or 2 asks for.
inline int ChallengeTarget(int challenge) {
  return 70 + 10 * challenge;
}
inline int ChallengeEnergy(int challenge) {
  return challenge + 4;
}
// The drone grade that the third challenge's fixed mission asks for.
int ChallengeDroneGrade(int lastClearLevel);

inline constexpr int kChallenge1Coins = 1500;
inline constexpr int kChallenge3Gems = 5;
