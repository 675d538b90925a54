/*
 * Holds the hangar's rules as tables and small functions that work on plain values and touch no
 * component or stored preference. Menus and cards pass in grades, levels and counts, and get back
 * caps, prices, bonuses, labels or a reason for refusal. Grades, crafts and skill slots all count
 * from 0. Apart from DrawCraft, which uses the random generator, the same input gives the same
 * answer.
 */
#include "hangar/hangar_rules.h"

#include <algorithm>

#include "platform/engine/random.h"

namespace {

constexpr int kCraftCount = 8;

struct FighterGradeRow {
  GradeNeeds before;
  GradeNeeds after;
};
// One row for each grade, with the needs of the plain letter first and of its plus second, each as
// level cap, pieces and gems. Grade 0 stops at level 20 and takes 45 pieces and 60 gems to gain
// its plus, then stops at 30 and takes 50 and 130 to reach grade 1. Caps rise by 10 at every step,
// which the evolve screens rely on. The last entry has no price because nothing follows it.
constexpr FighterGradeRow kFighterGrades[] = {
    {{20, 45, 60}, {30, 50, 130}},
    {{40, 55, 200}, {50, 65, 250}},
    {{60, 75, 300}, {70, 85, 400}},
    {{80, 95, 500}, {90, 110, 600}},
    {{100, 130, 750}, {110, 150, 900}},
    {{120, 180, 1100}, {130, 210, 1300}},
    {{140, 240, 1600}, {150, 270, kNoPrice}},
};

constexpr int kDronePieces[] = {40, 70, 110, 150, 200, 300, 400};
constexpr int kDroneLevelStep = 80;
constexpr int kDroneGemStep = 150;
constexpr int kFreeLevels = 3;
constexpr int kAttackPerLevel = 8;
constexpr int kHpPerLevel = 4;

// Has one letter more than there are grade rows, so that grade + 1 can still be named at the last
// grade.
constexpr std::string_view kLetters[] = {"D", "C", "B", "A", "S", "SS", "SSS", "SSSS"};

bool IsGrade(int grade) {
  return grade >= 0 && grade <= kTopGrade;
}

constexpr int kFighterIcons[kCraftCount][kSkillSlots] = {
    {0, 1, 2, 1, 3, 6}, {0, 2, 1, 0, 0, 6}, {0, 1, 2, 0, 0, 6}, {0, 2, 1, 0, 0, 6},
    {0, 1, 2, 0, 0, 6}, {0, 1, 2, 1, 0, 6}, {0, 1, 2, 0, 3, 6}, {0, 1, 2, 2, 0, 6},
};
constexpr int kDroneIcons[kCraftCount][kSkillSlots] = {
    {7, 7, 4, 8, 5, 8}, {7, 7, 5, 7, 3, 8}, {7, 7, 1, 8, 5, 8}, {7, 7, 4, 5, 3, 8},
    {7, 7, 1, 8, 7, 8}, {7, 7, 4, 7, 5, 8}, {7, 7, 2, 8, 7, 8}, {7, 7, 5, 7, 5, 8},
};

using T = SkillText;
constexpr T Fighter(int entry, std::string_view bonus = "") {
  return {true, entry, bonus};
}
constexpr T Drone(int entry, std::string_view bonus = "") {
  return {false, entry, bonus};
}
// The tables of skills: STR_skill for fighters, STR_skillDrone for drones, with a few drone slots
// that describe the fighter's HP or attack.
constexpr T kFighterSkills[kCraftCount][kSkillSlots] = {
    {Fighter(5), Fighter(0, " +5%"), Fighter(1, " +10%"), Fighter(0, " +10%"), Fighter(12),
     Fighter(13)},
    {Fighter(6), Fighter(1, " +5%"), Fighter(0, " +10%"), Fighter(4, " +30%"), Fighter(2),
     Fighter(13)},
    {Fighter(7), Fighter(0, " +5%"), Fighter(1, " +10%"), Fighter(3, " +30%"), Fighter(2),
     Fighter(13)},
    {Fighter(8), Fighter(1, " +5%"), Fighter(0, " +10%"), Fighter(4, " +30%"), Fighter(2),
     Fighter(13)},
    {Fighter(5), Fighter(0, " +5%"), Fighter(1, " +10%"), Fighter(3, " +10%"), Fighter(2),
     Fighter(13)},
    {Fighter(9), Fighter(0, " +5%"), Fighter(1, " +10%"), Fighter(0, " +10%"), Fighter(2),
     Fighter(13)},
    {Fighter(10), Fighter(0, " +5%"), Fighter(1, " +10%"), Fighter(4, " +30%"), Fighter(12),
     Fighter(13)},
    {Fighter(11), Fighter(0, " +5%"), Fighter(1, " +10%"), Fighter(1, " +10%"), Fighter(2),
     Fighter(13)},
};
// The bonuses written here are only text; DronePassives holds the numbers that count, and the two
// must agree. Drone 2 shows +5% in slot 2, and gets its 5 HP there from grade 2.
constexpr T kDroneSkills[kCraftCount][kSkillSlots] = {
    {Drone(7), Drone(1, " +5%"), Drone(5), Drone(0), Drone(4, " +50%"), Drone(3)},
    {Drone(8), Drone(1, " +5%"), Drone(4, " +30%"), Drone(1, " +10%"), Drone(6), Drone(3)},
    {Drone(9), Drone(1, " +5%"), Fighter(0, " +5%"), Drone(0), Drone(4, " +50%"), Drone(3)},
    {Drone(10), Drone(1, " +5%"), Drone(5), Drone(4, " +30%"), Drone(6), Drone(3)},
    {Drone(11), Drone(1, " +5%"), Fighter(0, " +5%"), Drone(0), Drone(1, " +15%"), Drone(3)},
    {Drone(12), Drone(1, " +5%"), Drone(5), Drone(1, " +10%"), Drone(4, " +50%"), Drone(3)},
    {Drone(13), Drone(1, " +5%"), Fighter(1, " +5%"), Drone(0), Drone(1, " +15%"), Drone(3)},
    {Drone(14), Drone(1, " +5%"), Drone(4, " +30%"), Drone(1, " +10%"), Drone(2), Drone(3)},
};

constexpr AbilityCost kAbilityCosts[] = {
    {1, 2'000},   {2, 8'000},    {4, 15'000},   {6, 30'000},   {8, 50'000},
    {10, 70'000}, {12, 100'000}, {15, 150'000}, {24, 200'000},
};

}  // namespace

// An unknown grade gets a cap and a piece count of 0 together with kNoPrice, and the table is not
// read.
GradeNeeds FighterGradeNeeds(int grade, bool plus) {
  if (!IsGrade(grade)) {
    return {0, 0, kNoPrice};
  }
  return plus ? kFighterGrades[grade].after : kFighterGrades[grade].before;
}

GradeNeeds DroneGradeNeeds(int grade) {
  const int clamped = std::clamp(grade, 0, kTopGrade);
  // Grade 0 has its own price of 50, since the product would make it free. Grade 2 gives a cap of
  // 60, 110 pieces and 300 gems.
  return {20 * grade + 20, kDronePieces[clamped], grade == 0 ? 50 : kDroneGemStep * grade};
}

int DroneLevelPrice(int level) {
  // A save can hold any level; past every grade's cap the price stops growing before it overflows.
  return std::clamp(level, 0, kLevelCeiling) * kDroneLevelStep + 100;
}

// Level 0 is shown as level 1, so a craft never displays zero stats: it reads 8 attack and 4 HP.
// Level 25 reads 200 and 100.
CardStats ShownStats(int level) {
  const int shown = std::clamp(level, 1, kLevelCeiling);
  return {shown * kAttackPerLevel, shown * kHpPerLevel};
}

// Levels 0, 1 and 2 are free, and only while planeStage is 0.
bool IsFreeFighterLevel(int firstFighterLevel, int planeStage) {
  return firstFighterLevel < kFreeLevels && planeStage == 0;
}

bool IsFreeDroneLevel(int firstDroneLevel, int equippedDrone) {
  return firstDroneLevel < kFreeLevels && equippedDrone == 0;
}

// Bonuses are percentages that build up with the grade. Fighter 1 at grade 2 has 5 attack and 10
// HP; fighter 0 at the same grade has them the other way round.
Passives FighterPassives(int fighter, int grade) {
  Passives passives;
  if (grade < 1) {
    return passives;
  }
  // Fighters 2 and 4 grow their attack first; the others their HP.
  const bool attackFirst = fighter == 1 || fighter == 3;
  float& first = attackFirst ? passives.attack : passives.hp;
  float& second = attackFirst ? passives.hp : passives.attack;
  first = 5;
  if (grade >= 2) {
    second = 10;
  }
  if (grade >= 3) {
    // These values are totals that replace the earlier ones: 15 is the first 5 plus 10 more, and
    // 20 is the second 10 plus another 10.
    if (fighter == 0 || fighter == 5) {
      passives.hp = 15;
    } else if (fighter == 7) {
      passives.attack = 20;
    }
  }
  return passives;
}

// A drone whose index equals the equipped fighter's gets 5 more missile bonus at any grade. The
// later grades add to that: drone 1 at grade 3 has 5 + 10 = 15, or 20 when paired.
Passives DronePassives(int drone, int grade, int equippedFighter) {
  Passives passives;
  const bool paired = drone == equippedFighter;
  if (grade < 1) {
    passives.missile = paired ? 5 : 0;
    return passives;
  }
  passives.missile = paired ? 10 : 5;
  if (grade >= 2) {
    if (drone == 2 || drone == 4) {
      passives.hp = 5;
    } else if (drone == 6) {
      passives.attack = 5;
    }
  }
  if (grade >= 3 && (drone == 1 || drone == 5 || drone == 7)) {
    passives.missile += 10;
  }
  if (grade >= 4 && (drone == 4 || drone == 6)) {
    passives.missile += 15;
  }
  return passives;
}

// A fighter at the top grade still has its plus to gain, while a drone is finished there and its
// plus argument is ignored.
bool IsTopStep(CraftKind kind, int grade, bool plus) {
  return grade >= kTopGrade && (kind == CraftKind::Drone || plus);
}

// Alternates between plus and letter: grade 0 becomes 0 with plus, then 1 without. It sets no
// upper limit, so the caller tests IsTopStep first.
FighterStep NextFighterStep(int grade, bool plus) {
  return plus ? FighterStep{grade + 1, false} : FighterStep{grade, true};
}

// Reports the first obstacle only, in the order top grade, pieces, gems, level. A new fighter at
// level 19 with 45 pieces and 60 gems is refused for its level; with 44 pieces the answer would be
// Pieces. The price comes from the caller and not from the table, so a reduced one can be tested.
EvolveRefusal CheckEvolve(CraftKind kind, const EvolveState& state, int price) {
  if (IsTopStep(kind, state.grade, state.plus)) {
    return EvolveRefusal::TopGrade;
  }
  const GradeNeeds needs = kind == CraftKind::Fighter ? FighterGradeNeeds(state.grade, state.plus)
                                                      : DroneGradeNeeds(state.grade);
  if (state.pieces < needs.pieces) {
    return EvolveRefusal::Pieces;
  }
  if (state.gems < price) {
    return EvolveRefusal::Gems;
  }
  if (state.level < needs.maxLevel) {
    return EvolveRefusal::Level;
  }
  return EvolveRefusal::None;
}

std::string_view GradeLetter(int grade) {
  return IsGrade(grade) ? kLetters[grade] : "";
}

// Gives the letters before and after one step. At grade 1 a fighter goes from C to C+, then from
// C+ to B, while a drone goes straight from C to B.
std::pair<std::string_view, std::string_view> EvolveLabels(CraftKind kind, int grade, bool plus) {
  static constexpr std::string_view kPlusLetters[] = {"D+", "C+",  "B+",   "A+",
                                                      "S+", "SS+", "SSS+", "SSSS+"};
  if (!IsGrade(grade)) {
    return {"", ""};
  }
  if (kind == CraftKind::Drone) {
    return {kLetters[grade], kLetters[grade + 1]};
  }
  return plus ? std::pair{kPlusLetters[grade], kLetters[grade + 1]}
              : std::pair{kLetters[grade], kPlusLetters[grade]};
}

// Neither index is checked here or in SkillDescription, so callers must keep craft and slot inside
// the tables.
int SkillIcon(CraftKind kind, int craft, int slot) {
  return kind == CraftKind::Fighter ? kFighterIcons[craft][slot] : kDroneIcons[craft][slot];
}

SkillText SkillDescription(CraftKind kind, int craft, int slot) {
  return kind == CraftKind::Fighter ? kFighterSkills[craft][slot] : kDroneSkills[craft][slot];
}

bool TellsNewSkill(int craft, int slot) {
  // Each number is how many crafts, counted from the first, have the slot told: none for slot 0,
  // crafts 0 and 1 for slot 1, up to all of them for slots 4 and 5.
  constexpr int kCraftsTold[kSkillSlots] = {0, 2, 4, 6, kCraftCount, kCraftCount};
  return slot >= 0 && slot < kSkillSlots && craft >= 0 && craft < kCraftsTold[slot];
}

// The picks are craft indexes from 0, so the stored slot values, which are one higher with 0 for
// none, must be converted before they come here. A craft picked in two slots is twice as likely.
// The very first draw gives craft 0 whatever was drawn.
int DrawCraft(SupplyGroup group, const std::array<int, kChanceUpSlots>& picks, bool firstEver) {
  const int drawn = group == SupplyGroup_All ? Random::Int(0, kCraftCount)
                                             : picks[Random::Int(0, kChanceUpSlots)];
  return firstEver ? 0 : drawn;
}

// Counts whole bundles only; leftover keys are ignored and a negative count gives 0.
int BundlesFor(int keys) {
  return std::max(keys, 0) / kKeysPerBundle;
}

// Ranks run from 0 to 8 in the table. A higher rank keeps the last cost and a negative one gets
// the first.
AbilityCost Check_NeedCoin(int rank) {
  return kAbilityCosts[std::clamp(rank, 0, static_cast<int>(std::size(kAbilityCosts)) - 1)];
}
