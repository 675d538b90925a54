/*
 * Small pure functions that turn stored numbers into day states, flags, shares and weekday
 * indexes.
 */
#include "modes/mode_rules.h"

#include <algorithm>

DailyResult DayStateOf(int stored) {
  return stored == DailyResult_Failed || stored == DailyResult_Cleared
             ? static_cast<DailyResult>(stored)
             : DailyResult_Open;
}

CraftFlags UnpackCraftFlags(int packed) {
  CraftFlags flags{};
  int rest = std::max(packed, 0);
  // The lowest digit belongs to fighter 7, so the loop runs backwards: 10000001 sets flags 0 and
  // 7.
  for (int i = 7; i >= 0; --i) {
    flags[i] = rest % 10 == 1 ? 1 : 0;
    rest /= 10;
  }
  return flags;
}

int PackCraftFlags(const CraftFlags& flags) {
  int packed = 0;
  for (const int flag : flags) {
    packed = packed * 10 + (flag != 0 ? 1 : 0);
  }
  return packed;
}

double ShareOf(int part, int whole) {
  return whole > 0 ? static_cast<double>(part) * 100.0 / whole : 0.0;
}

bool ShareMet(int part, int whole, int target) {
  return whole > 0 && ShareOf(part, whole) >= target;
}

int WeekdayIndex(Weekday day) {
  // Turns a week starting on Sunday as 0 into one starting on Monday.
  return (static_cast<int>(day) + 6) % 7;
}
