/*
 * Runs two generators from one seed, so cosmetic draws leave the sequence behind Int and Float
 * untouched.
 */
#include "platform/engine/random.h"

#include <random>

namespace {

std::mt19937 generator;
std::minstd_rand cosmeticGenerator;

}  // namespace

void Random::Seed(std::uint32_t seed) {
  generator.seed(seed);
  cosmeticGenerator.seed(seed);
}

int Random::Int(int from, int below) {
  // The distribution includes both ends: Int(0, 3) draws 0 to 2.
  return below > from ? std::uniform_int_distribution(from, below - 1)(generator) : from;
}

float Random::Float(float from, float to) {
  return from + (to - from) * std::uniform_real_distribution<float>()(generator);
}

float Random::Cosmetic() {
  return std::uniform_real_distribution<float>()(cosmeticGenerator);
}
