#pragma once

#include <cstdint>
#include <iterator>

// The game's one generator: the same seed and input give the same game.
class Random {
 public:
  static void Seed(std::uint32_t seed);

  // From `from` up to but not including `below`; `from` when there is no such number.
  static int Int(int from, int below);
  static float Float(float from, float to);

  template <class List>
  static auto& Pick(List& list) {
    return list[Int(0, static_cast<int>(std::size(list)))];
  }

  // 0..1 for looks only (particles, shakes), so that changing an effect never changes a run.
  static float Cosmetic();
};
