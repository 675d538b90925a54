/*
 * Feeds hand-built RunStatsInput values to ComputeRunStats and checks the level, attack, HP,
 * missile figures and display flags that come back, then checks the damage functions in the same
 * way. The RunStats tests start from PlainRun and change only the fields under test, so an
 * expectation hangs on few inputs. Where a bonus is a factor, a second call without the bonus
 * gives the base, so the test fixes the ratio and not the absolute number.
 */
#include "fighter/run_stats.h"

#include <gtest/gtest.h>

#include "fighter/damage_rules.h"

namespace {

using Kind = RunStatsInput::Kind;

// A stage run on stage 5, Easy, with the drone at the stage's base level and stage 1 cleared
// long ago, so that neither the early help nor the doubled HP applies.
RunStatsInput PlainRun() {
  return {.fighterLevel = 40,
          .droneLevel = 10,
          .droneBaseLevel = 10,
          .stage = 5,
          .lastClearLevel = 60,
          .atk = 1,
          .atkMissile = 1};
}

// The level is the one flown at after the clamps. The stageLevel is what the stage counts as,
// which can differ from in.stage: stage 12 at difficulty 2 counts as 16.
struct LevelCase {
  const char* what;
  RunStatsInput in;
  int level;
  int stageLevel;
};

TEST(RunStats, LevelFollowsTheClampsOfTheRunsKind) {
  // Each call edits a fresh copy of PlainRun, so a row lists only what differs and no change leaks
  // into the next row.
  auto with = [](auto change) {
    RunStatsInput in = PlainRun();
    change(in);
    return in;
  };
  const LevelCase cases[] = {
      {"capped at stage + margin", PlainRun(), 12, 5},
      {"a stored 3 flies as 6", with([](auto& in) {
         // Stage 40 no longer has the S - 2 floor, which would give 38, so the general minimum of
         // 6 shows.
         in.fighterLevel = 3;
         in.stage = 40;
       }),
       6, 40},
      {"a stored 200 flies as 150", with([](auto& in) {
         in.fighterLevel = 200;
         in.kind = Kind::WeeklyBoss;
         in.weeklyBossLevel = 130;
       }),
       150, 5},
      {"floor S - 2 on early stages", with([](auto& in) {
         in.fighterLevel = 9;
         in.stage = 12;
         in.difficulty = 2;
       }),
       14, 16},
      {"drone 15 levels short adds 10, not 15, and the floor follows", with([](auto& in) {
         // The shortfall of 15 counts as 10, so stage 5 becomes 15, and its floor of 15 - 2 = 13
         // lifts the stored 8.
         in.droneLevel = 0;
         in.droneBaseLevel = 15;
         in.fighterLevel = 8;
       }),
       13, 15},
      {"weekly 30 lifts 25 to 30", with([](auto& in) {
         in.kind = Kind::WeeklyBoss;
         in.weeklyBossLevel = 30;
         in.fighterLevel = 25;
       }),
       30, 5},
      {"weekly 30 caps 45 at 40", with([](auto& in) {
         in.kind = Kind::WeeklyBoss;
         in.weeklyBossLevel = 30;
         in.fighterLevel = 45;
       }),
       40, 5},
      {"weekly 30 keeps 15", with([](auto& in) {
         // 15 is too far under the boss's 30 to be lifted, unlike the 25 above.
         in.kind = Kind::WeeklyBoss;
         in.weeklyBossLevel = 30;
         in.fighterLevel = 15;
       }),
       15, 5},
      {"special mission caps at stage + difficulty + 20", with([](auto& in) {
         // 5 + 0 + 20 = 25, where a plain run on the same stage stops at 12.
         in.kind = Kind::SpecialMission;
         in.fighterLevel = 90;
       }),
       25, 5},
  };
  for (const LevelCase& c : cases) {
    const RunStats stats = ComputeRunStats(c.in);
    EXPECT_EQ(stats.level, c.level) << c.what;
    EXPECT_EQ(stats.stageLevel, c.stageLevel) << c.what;
  }
}

TEST(RunStats, AttackAndHpOfAPlainStage) {
  const RunStats stats = ComputeRunStats(PlainRun());
  // L 12 above S 5: a + 0.2a x 5 + 0.1a x 7.
  EXPECT_FLOAT_EQ(stats.atk, 2.7f);
  // 25 + 25 x 0.1 x 12.
  EXPECT_FLOAT_EQ(stats.hp, 55);
  EXPECT_FALSE(stats.showAtk || stats.showHp || stats.showMissile);
}

TEST(RunStats, FallingShortOfTheStageCostsAttackAndHp) {
  RunStatsInput in = PlainRun();
  in.fighterLevel = 9;
  in.stage = 12;
  in.difficulty = 2;
  const RunStats stats = ComputeRunStats(in);
  // The floor lifts 9 to 14, still 2 short of the stage's 16, which costs a fifth: attack 3.8
  // becomes 3.04 and HP 48 becomes 38.4. The HP base is 20 here, against 25 in the plain run.
  const float atk = 1 + 0.2f * 14;
  const float hp = 20 + 20 * 0.1f * 14;
  EXPECT_FLOAT_EQ(stats.atk, atk * 0.8f);
  EXPECT_FLOAT_EQ(stats.hp, hp * 0.8f);
}

TEST(RunStats, ChallengeBuffsOfFighterAndDrone) {
  RunStatsInput in = PlainRun();
  in.kind = Kind::Challenge;
  in.difficulty = 3;
  in.fighter = 4;
  in.drone = 1;
  // The list holds both the drone's 1 and the fighter's 4. The baseline below uses -1, which
  // matches no craft, so the ratio of 1.8 comes from the buffs alone.
  in.challengeBuffPlanes = {1, 6, 4};
  const RunStats plain = ComputeRunStats([&] {
    RunStatsInput unbuffed = in;
    unbuffed.challengeBuffPlanes = {-1, -1, -1};
    return unbuffed;
  }());
  const RunStats stats = ComputeRunStats(in);
  EXPECT_FLOAT_EQ(stats.atkMissile, plain.atkMissile * 1.8f);
  EXPECT_EQ(stats.missilePercent, 80);
  EXPECT_TRUE(stats.showMissile);
}

TEST(RunStats, StoredBuffOnlyInModeRuns) {
  RunStatsInput in = PlainRun();
  in.storedBuff = 1;
  EXPECT_FALSE(ComputeRunStats(in).consumedBuff);

  in.kind = Kind::Raid;
  const RunStats before = ComputeRunStats([&] {
    RunStatsInput none = in;
    none.storedBuff = 0;
    return none;
  }());
  const RunStats stats = ComputeRunStats(in);
  EXPECT_TRUE(stats.consumedBuff);
  EXPECT_FLOAT_EQ(stats.atk, before.atk * 1.3f);
  // The shown percentage gains 30 points on top of what it had, while the attack itself is
  // multiplied by 1.3.
  EXPECT_EQ(stats.atkPercent, before.atkPercent + 30);
}

TEST(RunStats, TestPlayIgnoresLevelsAndHelp) {
  RunStatsInput in = PlainRun();
  in.testPlay = true;
  in.lastClearLevel = 3;
  in.atk = 1.2f;
  in.atkDrone = 2;
  const RunStats stats = ComputeRunStats(in);
  // 1.2 x 1.5 = 1.8, with no part for level or stage; HP is 100 where the same run outside test
  // play has 55.
  EXPECT_FLOAT_EQ(stats.atk, 1.8f);
  EXPECT_FLOAT_EQ(stats.atkMissile, 3);
  EXPECT_FLOAT_EQ(stats.hp, 100);
}

TEST(RunStats, AbilitiesShortenTheIntervalsAndPremiumShowsHp) {
  struct Case {
    int rank;
    float fireTime;
    float missileShare;
  };
  const Case cases[] = {{0, 0.5f, 0.5f},    {2, 0.5f, 0.5f},  {3, 0.095f, 0.05f},
                        {6, 0.095f, 0.05f}, {7, 0.09f, 0.1f}, {9, 0.08f, 0.2f}};
  for (const Case& c : cases) {
    RunStatsInput in = PlainRun();
    in.fireTime = 0.1f;
    // The previous values are set far from any computed one, so a row that gives 0.5 shows that
    // they were carried over. That happens below rank 3. From there the cut in the interval equals
    // the missile share: rank 9 gives 0.1 x (1 - 0.2) = 0.08 and a share of 0.2.
    in.previousFireTime = 0.5f;
    in.previousMissileShare = 0.5f;
    in.abilityRank = {c.rank, c.rank, 0};
    const RunStats stats = ComputeRunStats(in);
    EXPECT_FLOAT_EQ(stats.fireTime, c.fireTime) << c.rank;
    EXPECT_FLOAT_EQ(stats.missileShare, c.missileShare) << c.rank;
  }
  RunStatsInput in = PlainRun();
  in.premium = true;
  EXPECT_TRUE(ComputeRunStats(in).showHp);
}

TEST(RunStats, ExtraAttackOfTheFlameAndTheLightning) {
  RunStatsInput in = PlainRun();
  in.fighter = 6;
  const RunStats seventh = ComputeRunStats(in);
  EXPECT_FLOAT_EQ(seventh.extraAtk, seventh.atk * 1.6f);
  in.fighter = 7;
  const RunStats eighth = ComputeRunStats(in);
  EXPECT_FLOAT_EQ(eighth.extraAtk, eighth.atk * 0.4f);
  in.fighter = 0;
  // For other fighters such as this one the flag tells the caller that there is no extra attack to
  // write.
  EXPECT_FALSE(ComputeRunStats(in).writesExtraAtk);
}

TEST(DamageRules, ByKindAndMode) {
  const DamageScale firstStage{.stage = 1, .difficulty = 0};
  EXPECT_FLOAT_EQ(ShotDamage(7, firstStage), 7);
  EXPECT_FLOAT_EQ(BodyDamage(firstStage), 6);
  const DamageScale endless{.kills = 100, .endless = true};
  // An endless run does not pass the given amount through: 500 becomes 69 for a shot and 92 for a
  // weapon.
  EXPECT_FLOAT_EQ(ShotDamage(500, endless), 69);
  EXPECT_FLOAT_EQ(WeaponDamage(500, endless), 92);
  EXPECT_FLOAT_EQ(ParticleDamage({.stage = 11, .difficulty = 1}), 6.4f);
}

}  // namespace
