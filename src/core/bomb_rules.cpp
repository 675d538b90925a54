/*
 * Stateless rules that turn a fighter's number, grade or ability rank into button behaviour.
 */
#include "core/bomb_rules.h"

#include "core/game_state.h"

float SkillGaugeMax(int abilityRank4) {
  // Highest rank first: 8 gives 48, 7 gives 54, 3 gives 60.
  if (abilityRank4 >= 8) {
    return 48;
  }
  return abilityRank4 >= 4 ? 54 : 60;
}

bool HasFastSkillRefill(int fighter, int grade) {
  return grade >= GradeS && fighter != 0 && fighter != 6;
}

bool KeepsShieldAfterBomb(int fighter, int grade, bool skillFiring) {
  return (fighter == 0 || fighter == 6) && grade >= GradeS && skillFiring;
}

int BombShowOf(int fighter) {
  return fighter >= 1 && fighter < kCraftCount ? fighter : 0;
}
