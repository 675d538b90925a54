/*
 * Checks the enemies' number rules as plain functions, with no scene or game running: gun timing,
 * HP, speeds, warning times, ring angles, the boss's entry and bounces. A result is checked
 * against the arguments alone, so the tests share no state and need no order. The expected figures
 * are the game's balance, and a change to a rule has to change them too.
 */
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "enemies/enemy.h"
#include "enemies/enemy_bomb.h"
#include "enemies/enemy_fire.h"
#include "enemies/enemy_lasers.h"
#include "enemies/enemy_move.h"
#include "enemies/enemy_shells.h"
#include "enemies/enemy_waves.h"
#include "enemies/homing_missiles.h"
#include "enemies/rockets.h"

namespace {

struct GunCase {
  int difficulty;
  int stage;
  bool stageScaling;
  // `editor` is the timing as set on the gun, `scaled` the one it should fire with; the three
  // figures are bullets, fire time and pause.
  GunTiming editor;
  GunTiming scaled;
};

TEST(EnemyRulesTest, GunTimingScalesByDifficultyAndStage) {
  const GunTiming editor{3, 0.05f, 2};
  // Difficulty changes the burst size and both times. With stage scaling, Normal adds a factor
  // that falls to 1 at stage 20: the fire time is 0.05 * 0.9 * 1.8 = 0.081 at stage 12, 0.05 * 0.9
  // * 1.1 = 0.0495 at 19 and 0.045 at 20. Easy takes a bullet away but leaves a gun of one bullet
  // its shot.
  const GunCase cases[] = {
      {Difficulty_Easy, 5, true, editor, {2, 0.1f, 4}},
      {Difficulty_Hard, 25, true, editor, {5, 0.04f, 1.6f}},
      {Difficulty_Normal, 12, true, editor, {4, 0.081f, 3.24f}},
      {Difficulty_Normal, 19, true, editor, {4, 0.0495f, 1.98f}},
      {Difficulty_Normal, 20, true, editor, {4, 0.045f, 1.8f}},
      {Difficulty_Easy, 3, true, {1, 0.05f, 2}, {1, 0.1f, 4}},
      {Difficulty_Challenge, 3, false, editor, {6, 0.04f, 1.6f}},
      {Difficulty_Normal, 5, false, editor, {4, 0.045f, 1.8f}},
  };
  for (const GunCase& gun : cases) {
    const GunTiming scaled =
        ScaledGunTiming(gun.editor, gun.difficulty, gun.stage, gun.stageScaling);
    SCOPED_TRACE(testing::Message() << "difficulty " << gun.difficulty << ", stage " << gun.stage);
    EXPECT_EQ(scaled.bullets, gun.scaled.bullets);
    EXPECT_NEAR(scaled.fireTime, gun.scaled.fireTime, 1e-5);
    EXPECT_NEAR(scaled.pauseTime, gun.scaled.pauseTime, 1e-4);
  }
  EXPECT_FLOAT_EQ(GunSpeedFactor(Difficulty_Hard, 1), 1.2f);
  // On Challenge the second argument is the factor itself.
  EXPECT_FLOAT_EQ(GunSpeedFactor(Difficulty_Challenge, 1.5f), 1.5f);
}

TEST(EnemyRulesTest, EnemyHpGrowsWithStageAndDifficulty) {
  EXPECT_FLOAT_EQ(ScaledEnemyHp(10, 1, Difficulty_Easy), 10);
  EXPECT_FLOAT_EQ(ScaledEnemyHp(10, 10, Difficulty_Hard), 32);
  EXPECT_FLOAT_EQ(ScaledEnemyHp(20, 10, Difficulty_Hard), 64) << "a saw's HP";

  EXPECT_FLOAT_EQ(BombDefenceScaling(0, false).enemyHp, 90);
  EXPECT_FLOAT_EQ(BombDefenceScaling(0, true).enemyHp, 270);
  // A first argument of 100 multiplies the base of 90 by 3.1.
  EXPECT_NEAR(BombDefenceScaling(100, false).enemyHp, 279, 1e-3);
  EXPECT_NEAR(BombDefenceScaling(100, false).attackGrowth, 2, 1e-5);
  EXPECT_NEAR(RocketDodgeScaling(10, false).enemyHp, 117.9f, 1e-3);

  EXPECT_EQ(InfinityScoreText(7), "007");
  EXPECT_EQ(InfinityScoreText(42), "042");
  EXPECT_EQ(InfinityScoreText(123), "123");
}

TEST(EnemyRulesTest, RingsSpreadByWholeDegrees) {
  EXPECT_EQ(RingAngles(12),
            (std::vector<int>{0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}));
  // 360 / 7 is cut to 51, so the last gap, from 306 round to 360, is 54 degrees.
  EXPECT_EQ(RingAngles(7), (std::vector<int>{0, 51, 102, 153, 204, 255, 306}));
  EXPECT_TRUE(RingAngles(0).empty());

  const int easy = BulletBombKinds(Difficulty_Easy).first;
  EXPECT_EQ(easy, 1);
  EXPECT_EQ(BulletBombKinds(Difficulty_Easy).second, 10);
  EXPECT_EQ(BulletBombKinds(Difficulty_Normal).first, 7);
  EXPECT_EQ(BulletBombKinds(Difficulty_Normal).second, 10);
  EXPECT_EQ(BulletBombKinds(Difficulty_Hard).first, 7);
  EXPECT_EQ(BulletBombKinds(Difficulty_Hard).second, 9);
}

TEST(EnemyRulesTest, StrikeAndMissileSpeedsFollowTheirTables) {
  EXPECT_FLOAT_EQ(RocketSpeed(false, 1, Difficulty_Easy), 14);
  EXPECT_FLOAT_EQ(RocketSpeed(false, 50, Difficulty_Normal), 22);
  EXPECT_FLOAT_EQ(RocketSpeed(false, 140, Difficulty_Hard), 36);
  EXPECT_FLOAT_EQ(RocketSpeed(false, 100, Difficulty_Challenge), 28) << "capped at 4";
  EXPECT_FLOAT_EQ(RocketSpeed(true, 1, Difficulty_Easy), 26);

  EXPECT_FLOAT_EQ(MissileSpeed(-10, Difficulty_Normal), -11);
  EXPECT_FLOAT_EQ(MissileSpeed(-10, Difficulty_Hard), -12);
  EXPECT_FLOAT_EQ(MissileSpeed(-10, Difficulty_Challenge), -10);
  // The boost comes on top of a speed of -3: Easy adds -14, Hard and Challenge -16.
  EXPECT_FLOAT_EQ(-3 + MissileBoost(-14, Difficulty_Easy), -17);
  EXPECT_FLOAT_EQ(-3 + MissileBoost(-14, Difficulty_Hard), -19);
  EXPECT_FLOAT_EQ(-3 + MissileBoost(-14, Difficulty_Challenge), -19);

  EXPECT_FLOAT_EQ(BeamWarningTime(Difficulty_Easy, 1), 1.2f);
  EXPECT_FLOAT_EQ(BeamWarningTime(Difficulty_Normal, 1), 1.0f);
  EXPECT_FLOAT_EQ(BeamWarningTime(Difficulty_Hard, 1), 0.8f);
  EXPECT_FLOAT_EQ(BeamWarningTime(Difficulty_Challenge, 1.5f), 1.5f);
}

TEST(EnemyRulesTest, MembersLaunchAtTheirFloorOrTenPercentFaster) {
  EXPECT_FLOAT_EQ(LaunchSpeed(5, 0), 5.5f);
  EXPECT_FLOAT_EQ(LaunchSpeed(5, 6), 6);
  // With a floor given, the larger of floor and plain speed counts; the ten percent apply when the
  // floor is 0.
  EXPECT_FLOAT_EQ(LaunchSpeed(5, 4), 5);
}

TEST(EnemyRulesTest, TheBossComesWhenAtLeastAllOthersAreGone) {
  // Nine of ten gone leaves the boss itself as the one outstanding.
  EXPECT_TRUE(BossMayCome(10, 9, 0, true));
  EXPECT_TRUE(BossMayCome(10, 10, 0, true)) << "one count too many must not hold it back";
  EXPECT_FALSE(BossMayCome(10, 8, 0, true));
  EXPECT_FALSE(BossMayCome(10, 9, 1, true)) << "a saw still alive";
  EXPECT_FALSE(BossMayCome(10, 9, 0, false)) << "paused";
}

TEST(EnemyRulesTest, BouncesMirrorAboutTheWall) {
  const Vec2 in = glm::normalize(Vec2(1, 1));
  // The wall's normal points along x, so x changes sign and y stays.
  const Vec2 out = ReflectOff(in, Vec2(-1, 0));
  EXPECT_NEAR(out.x, -in.x, 1e-6);
  EXPECT_NEAR(out.y, in.y, 1e-6);
}

}  // namespace
