/*
 * Checks the hangar's rules as plain functions, with no game running: grade needs, level prices,
 * card numbers, passives, evolve refusals, skill texts, draws and exchange costs. Crafts and
 * grades are counted from 0 here, so fighter 7 is the eighth one. Most tests walk a table of cases
 * and print the inputs of a failing row. Only the draws depend on shared state, the random
 * generator, which is seeded first.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "core/wallet.h"
#include "hangar/hangar_rules.h"
#include "platform/engine/random.h"

// The needs read as level cap, pieces and gems for leaving the grade. The half step exists for
// fighters only, so the drone lookup takes no plus.
TEST(HangarRules, GradeTablesGiveCapsPiecesAndGems) {
  struct Case {
    CraftKind kind;
    int grade;
    bool plus;
    GradeNeeds needs;
  };
  const Case cases[] = {
      {CraftKind::Fighter, 0, false, {20, 45, 60}},
      {CraftKind::Fighter, 0, true, {30, 50, 130}},
      {CraftKind::Fighter, 2, true, {70, 85, 400}},
      {CraftKind::Fighter, 6, true, {150, 270, kNoPrice}},
      {CraftKind::Drone, 0, false, {20, 40, 50}},
      {CraftKind::Drone, 3, false, {80, 150, 450}},
      {CraftKind::Drone, 6, false, {140, 400, 900}},
  };
  for (const Case& c : cases) {
    const GradeNeeds needs = c.kind == CraftKind::Fighter ? FighterGradeNeeds(c.grade, c.plus)
                                                          : DroneGradeNeeds(c.grade);
    EXPECT_EQ(needs.maxLevel, c.needs.maxLevel) << c.grade << c.plus;
    EXPECT_EQ(needs.pieces, c.needs.pieces) << c.grade << c.plus;
    EXPECT_EQ(needs.gems, c.needs.gems) << c.grade << c.plus;
  }
  EXPECT_EQ(FighterGradeNeeds(7, false).gems, kNoPrice);
}

TEST(HangarRules, LevelPrices) {
  EXPECT_EQ(Get_UpgradeCoin(3), 610);
  EXPECT_EQ(DroneLevelPrice(0), 100);
  // The drone prices fit 100 + 80 per level: 100 + 80 x 10 = 900.
  EXPECT_EQ(DroneLevelPrice(10), 900);
  EXPECT_TRUE(IsFreeFighterLevel(2, 0));
  EXPECT_FALSE(IsFreeFighterLevel(3, 0));
  // A low first argument is not enough: the second one can end the gift too, at 4 for fighters and
  // at 3 for drones.
  EXPECT_FALSE(IsFreeFighterLevel(0, 4));
  EXPECT_TRUE(IsFreeDroneLevel(2, 0));
  EXPECT_FALSE(IsFreeDroneLevel(0, 3));
}

TEST(HangarRules, CardsShowLevelOneNumbersUntilTheFirstLevelUp) {
  struct Case {
    int level;
    int attack;
    int hp;
  };
  // A card shows 8 attack and 4 HP per level, with the level held between 1 and kLevelCeiling. So
  // -3 and 0 show the numbers of level 1, and 20 shows 160 and 80.
  for (const Case& c : {Case{-3, 8, 4}, Case{0, 8, 4}, Case{1, 8, 4}, Case{20, 160, 80},
                        Case{kLevelCeiling + 5, kLevelCeiling * 8, kLevelCeiling * 4}}) {
    const CardStats shown = ShownStats(c.level);
    EXPECT_EQ(shown.attack, c.attack) << c.level;
    EXPECT_EQ(shown.hp, c.hp) << c.level;
  }
}

TEST(HangarRules, FighterPassivesByGrade) {
  struct Case {
    int fighter;
    int grade;
    float attack;
    float hp;
  };
  // Passives add up as the grade rises: the first fighter has 5 HP at grade 1, gains 10 attack at
  // grade 2 and another 10 HP at grade 3, then nothing more up to 6.
  const Case cases[] = {
      {0, 0, 0, 0},  {0, 1, 0, 5},  {0, 2, 10, 5}, {0, 3, 10, 15}, {0, 6, 10, 15}, {1, 1, 5, 0},
      {3, 2, 5, 10}, {3, 3, 5, 10}, {2, 3, 10, 5}, {5, 3, 10, 15}, {7, 2, 10, 5},  {7, 3, 20, 5},
  };
  for (const Case& c : cases) {
    const Passives passives = FighterPassives(c.fighter, c.grade);
    EXPECT_EQ(passives.attack, c.attack) << c.fighter << " " << c.grade;
    EXPECT_EQ(passives.hp, c.hp) << c.fighter << " " << c.grade;
  }
}

TEST(HangarRules, DronePassivesDependOnTheFighterFlownWith) {
  struct Case {
    int drone;
    int grade;
    int fighter;
    Passives passives;
  };
  // The first two rows differ only in the fighter: drone 0 brings 5 missile with fighter 0 and
  // nothing with fighter 1.
  const Case cases[] = {
      {0, 0, 0, {0, 0, 5}},  {0, 0, 1, {0, 0, 0}},  {0, 1, 0, {0, 0, 10}},
      {3, 6, 0, {0, 0, 5}},  {1, 3, 0, {0, 0, 15}}, {2, 2, 0, {0, 5, 5}},
      {4, 4, 0, {0, 5, 20}}, {6, 4, 6, {5, 0, 25}}, {7, 3, 7, {0, 0, 20}},
  };
  for (const Case& c : cases) {
    const Passives passives = DronePassives(c.drone, c.grade, c.fighter);
    EXPECT_EQ(passives.attack, c.passives.attack) << c.drone << " " << c.grade;
    EXPECT_EQ(passives.hp, c.passives.hp) << c.drone << " " << c.grade;
    EXPECT_EQ(passives.missile, c.passives.missile) << c.drone << " " << c.grade;
  }
}

TEST(HangarRules, EvolveRefusalsComeInOrder) {
  // Grade 1 without the half step needs level 40, 55 pieces and 200 gems.
  const EvolveState ready{1, false, 40, 55, 200};
  EXPECT_EQ(CheckEvolve(CraftKind::Fighter, ready, 200), EvolveRefusal::None);
  EXPECT_EQ(CheckEvolve(CraftKind::Fighter, {1, false, 39, 55, 200}, 200), EvolveRefusal::Level);
  // When several needs fail, pieces are reported before gems and gems before the level. Here level
  // and gems both fall short and Gems is the answer; the next row lacks all three and gives
  // Pieces.
  EXPECT_EQ(CheckEvolve(CraftKind::Fighter, {1, false, 39, 55, 199}, 200), EvolveRefusal::Gems);
  EXPECT_EQ(CheckEvolve(CraftKind::Fighter, {1, false, 39, 54, 0}, 200), EvolveRefusal::Pieces);
  EXPECT_EQ(CheckEvolve(CraftKind::Fighter, {6, true, 999, 999, 99'999'999}, 0),
            EvolveRefusal::TopGrade);
  // Grade 6 is not yet the end for a fighter, as its half step remains. A drone with all its needs
  // met is refused at the same grade.
  EXPECT_EQ(CheckEvolve(CraftKind::Fighter, {6, false, 140, 240, 1600}, 1600), EvolveRefusal::None);
  EXPECT_EQ(CheckEvolve(CraftKind::Drone, {6, false, 140, 400, 900}, 900), EvolveRefusal::TopGrade);
}

TEST(HangarRules, FighterStepsAndTheirLetters) {
  // A fighter goes from 2 to 2+ and only then to 3, so each whole grade takes two evolves.
  EXPECT_EQ(NextFighterStep(2, false).grade, 2);
  EXPECT_TRUE(NextFighterStep(2, false).plus);
  EXPECT_EQ(NextFighterStep(2, true).grade, 3);
  EXPECT_FALSE(NextFighterStep(2, true).plus);

  using Labels = std::pair<std::string_view, std::string_view>;
  EXPECT_EQ(EvolveLabels(CraftKind::Fighter, 4, true), Labels("S+", "SS"));
  EXPECT_EQ(EvolveLabels(CraftKind::Fighter, 0, false), Labels("D", "D+"));
  EXPECT_EQ(EvolveLabels(CraftKind::Drone, 5, false), Labels("SS", "SSS"));
  // A grade outside the table gives empty labels rather than a read past its end.
  EXPECT_EQ(EvolveLabels(CraftKind::Drone, 9, false), Labels("", ""));
}

TEST(HangarRules, SkillsNameTheirTableEntryAndBonus) {
  // The craft is counted from 0 but its skills from 1, so 7, 3 is the third skill of the eighth
  // fighter. The bonus starts with a space because it is appended to the table's text.
  const SkillText fighter8 = SkillDescription(CraftKind::Fighter, 7, 3);
  EXPECT_TRUE(fighter8.fighterTable);
  EXPECT_EQ(fighter8.entry, 1);
  EXPECT_EQ(fighter8.bonus, " +10%");
  const SkillText drone2 = SkillDescription(CraftKind::Drone, 1, 2);
  EXPECT_FALSE(drone2.fighterTable);
  EXPECT_EQ(drone2.entry, 4);
  EXPECT_EQ(drone2.bonus, " +30%");
  // Drone 3's second skill is the fighter's HP bonus.
  EXPECT_TRUE(SkillDescription(CraftKind::Drone, 2, 2).fighterTable);
  EXPECT_EQ(SkillIcon(CraftKind::Drone, 4, 4), 7);
}

TEST(HangarRules, DrawsComeFromAllEightOrFromThePicks) {
  // The fixed seed makes the draws repeatable, and 400 of them are enough for each craft to turn
  // up. Comparing whole sets also catches a craft that should not be drawn.
  Random::Seed(7);
  const std::array<int, kChanceUpSlots> picks{1, 4, 5, 7};
  std::set<int> anyDrawn;
  std::set<int> pickDrawn;
  for (int draw = 0; draw < 400; ++draw) {
    anyDrawn.insert(DrawCraft(SupplyGroup_All, picks, false));
    pickDrawn.insert(DrawCraft(SupplyGroup_ChanceUp, picks, false));
  }
  EXPECT_EQ(anyDrawn, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(pickDrawn, (std::set<int>{1, 4, 5, 7}));
  // With the last argument true the draw gives 0, although 0 is not among the picks.
  EXPECT_EQ(DrawCraft(SupplyGroup_ChanceUp, picks, true), 0);
}

TEST(HangarRules, ExchangeAndAbilityCosts) {
  // Bundles are whole tens: 25 makes 2 and the remaining 5 count for nothing. Negative amounts
  // give 0, not a negative count.
  EXPECT_EQ(BundlesFor(25), 2);
  EXPECT_EQ(BundlesFor(10), 1);
  EXPECT_EQ(BundlesFor(9), 0);
  EXPECT_EQ(BundlesFor(-5), 0);

  int stones = 0;
  int coins = 0;
  for (int rank = 0; rank < kAbilityRanks; ++rank) {
    stones += Check_NeedCoin(rank).stones;
    coins += Check_NeedCoin(rank).coins;
  }
  // The totals for learning one whole track guard the sum of the price table, so a changed entry
  // shows up here even if no other test reads it.
  EXPECT_EQ(stones, 58);
  EXPECT_EQ(coins, 425'000);
  EXPECT_EQ(Check_NeedCoin(12).stones, 24);
  EXPECT_EQ(Check_NeedCoin(12).coins, 200'000);
}
