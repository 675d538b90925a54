/*
 * Runs enemies, guns, bombs and beams in the live scene and checks how they take damage, die,
 * count and fire. No stage is played: a test puts enemies under its own field, sets the counters
 * on GM and lets frames pass with Play or game.Step. Deaths are counted at once, while removing
 * the objects takes a moment longer, so the order of checks and waits matters. Shots are counted
 * as active objects in shared bullet pools, mostly as a difference from a count taken before.
 */
#include "enemies/enemy.h"

#include <cmath>

#include "core/game_mnger.h"
#include "core/play_field.h"
#include "enemies/enemy_fire.h"
#include "enemies/enemy_lasers.h"
#include "game_fixture.h"
#include "modes/challenge_mode.h"
#include "modes/game_mode_infinity.h"
#include "platform/render/camera.h"

namespace {

// The main scene without a run: enemies and guns are made by hand and the run's counters set.
class EnemyTest : public GameTest {
 protected:
  void SetUp() override {
    Play("veteran 11\nstart");
    field_ = GM->object->Parent()->AddChild("test field");
  }

  // An enemy from its template under a holder of its own, on screen and unshielded.
  Enemy& Spawn(std::string_view name, Vec3 at = {0, 4, 0}) {
    Object* holder = field_->AddChild("holder");
    // Hidden while it is filled, so that the enemy first becomes active in its final place.
    holder->Hide();
    holder->SetPosition(at);
    Object* made = Template(fmt::format("templates/enemies/{}", name)).Instantiate(holder);
    holder->Show();
    Enemy& enemy = *made->Get<Enemy>();
    enemy.OK_shield = false;
    // The reference lasts as long as the enemy; after a death it must not be used past the next
    // wait.
    return enemy;
  }

  static int ActiveIn(const Pool& pool) {
    int active = 0;
    for (const Object* shot : pool.Objects()) {
      active += shot != nullptr && shot->IsActive() ? 1 : 0;
    }
    return active;
  }

  Ref<Object> field_;
};

TEST_F(EnemyTest, DeathCountsOnceWithOrWithoutKillCredit) {
  GM->NUM_allEnemies = 5;
  Enemy& fused = Spawn("scout");
  // 0 is a death without credit, 1 one credited to the player.
  fused.EnemyDestroy(0);
  EXPECT_EQ(GM->NUM_destroyEnemies, 1);
  EXPECT_EQ(GM->NUM_PlayerDestroyEnemies, 0);

  Enemy& shot = Spawn("scout");
  // A Ref turns false once its object is destroyed, which makes the check after the wait possible.
  const Ref<Object> holder = shot.object->Parent();
  shot.OnDamage(1000);
  EXPECT_TRUE(shot.Edestroyed);
  // These calls come in the same frame as the death, while the enemy still exists; Edestroyed is
  // already set, and none of them may count again.
  shot.EnemyDestroy(1);
  shot.OnDamage(1000);
  shot.BombDamage();
  EXPECT_EQ(GM->NUM_destroyEnemies, 2);
  EXPECT_EQ(GM->NUM_PlayerDestroyEnemies, 1);
  Play("wait 0.05");
  EXPECT_FALSE(holder) << "the holder goes with its enemy";

  Enemy& part = Spawn("scout");
  part.OK_weapon = true;
  part.EnemyDestroy(1);
  EXPECT_EQ(GM->NUM_destroyEnemies, 2) << "a boss part counts nothing";
  EXPECT_FALSE(GM->OK_stageClear);
}

TEST_F(EnemyTest, ADeadCarrierDropsNoSecondItem) {
  GM->NUM_allEnemies = 5;
  GM->NUM_currentLevel = 40;
  Enemy& carrier = Spawn("item_carrier");
  carrier.NUM_dropItem = 10;
  GM->NUM_MissionSupplyKill = 0;
  carrier.OnDamage(1000);
  EXPECT_EQ(GM->NUM_MissionSupplyKill, 1);
  carrier.OnDamage(1000);
  carrier.BombDamage();
  EXPECT_EQ(GM->NUM_MissionSupplyKill, 1);
  EXPECT_EQ(GM->NUM_destroyEnemies, 1);
}

TEST_F(EnemyTest, ACarrierBroughtDownByTheBombMeetsTheSecondChallengesMission) {
  GM->NUM_allEnemies = 5;
  GM->NUM_playerAtk = 1;
  GM->NUM_bombDamage = 1000;
  GM->challengeMode->NUM_challenge2Mission3 = 0;
  Spawn("gunship").BombDamage();
  EXPECT_EQ(GM->challengeMode->NUM_challenge2Mission3, 0) << "only a carrier counts";
  Spawn("item_carrier").BombDamage();
  EXPECT_EQ(GM->challengeMode->NUM_challenge2Mission3, 1);
}

TEST_F(EnemyTest, EndlessEnemiesGrowWithTheKillsOrTheSecondsSurvivedWhenTheyAppear) {
  struct Case {
    int mode;
    int enemiesGone;
    int secondsSurvived;
    float hp;
  };
  // Infinity_Bomb grows with the kills, 90 * 3.1 = 279 after 100; Infinity_Roket with the seconds,
  // 90 * 1.31 = 117.9 after 10. The third case has 50 kills but no seconds and stays at 90, so
  // kills do not count in that mode.
  for (const Case& c : {Case{Infinity_Bomb, 100, 0, 279}, Case{Infinity_Roket, 0, 10, 117.9f},
                        Case{Infinity_Roket, 50, 0, 90}}) {
    GM->NUM_infinityMode = c.mode;
    GM->NUM_destroyEnemies = c.enemiesGone;
    GM->infinityMode->roket_PlayTime = c.secondsSurvived;
    // The HP is fixed as the enemy appears, so the counters are set before it is made.
    const Enemy& enemy = Spawn("scout");
    EXPECT_NEAR(enemy.hpSlider->Max(), c.hp, 1e-3) << "mode " << c.mode;
  }
  GM->NUM_infinityMode = Infinity_None;
}

TEST_F(EnemyTest, ShieldedEnemiesTakeNoDamageAndTheFirstHitShowsTheBar) {
  Enemy& enemy = Spawn("gunship");
  enemy.OK_shield = true;
  enemy.OnDamage(5);
  EXPECT_EQ(enemy.hpSlider->Value(), enemy.hpSlider->Max());
  EXPECT_FALSE(enemy.hpSlider->object->IsActiveSelf());

  enemy.OK_shield = false;
  enemy.OnDamage(5);
  EXPECT_FLOAT_EQ(enemy.hpSlider->Value(), enemy.hpSlider->Max() - 5);
  EXPECT_TRUE(enemy.hpSlider->object->IsActiveSelf());
  EXPECT_TRUE(enemy.ok_Hit);
  // The hits fall at 0 and about 0.03 s and the check at about 0.06 s: a flash started over by the
  // second hit would last until 0.08 and fail.
  Play("wait 0.03");
  enemy.OnDamage(1);
  Play("wait 0.03");
  EXPECT_FALSE(enemy.ok_Hit) << "a flash lasts 0.05 s from the first hit";
}

TEST_F(EnemyTest, ABombBurstsOnItsFuseWithoutKillCredit) {
  GM->NUM_allEnemies = 5;
  GM->NUM_currentDifficulty = Difficulty_Normal;
  Enemy& bomb = Spawn("bomb_round");
  Pool& ring = GM->playField->ReturnBulletList(7);
  const int before = ActiveIn(ring);
  // Long enough for the fuse, yet short enough that the ring's bullets are still active, as
  // ActiveIn counts no others.
  Play("wait 7");
  EXPECT_EQ(ActiveIn(ring) - before, 12) << "the Normal ring of this bomb";
  EXPECT_EQ(GM->NUM_destroyEnemies, 1);
  EXPECT_EQ(GM->NUM_PlayerDestroyEnemies, 0);
  (void)bomb;
}

TEST_F(EnemyTest, AShotDownBombBurstsAtOnceAndCountsAsAKill) {
  GM->NUM_allEnemies = 5;
  Enemy& bomb = Spawn("bomb_round");
  Pool& ring = GM->playField->ReturnBulletList(7);
  const int before = ActiveIn(ring);
  // No frame passes between the hit and the check: the ring has to leave within the call itself.
  bomb.OnDamage(1000);
  EXPECT_EQ(ActiveIn(ring) - before, 8);
  EXPECT_EQ(GM->NUM_PlayerDestroyEnemies, 1);
  Play("wait 7");
  EXPECT_EQ(GM->NUM_destroyEnemies, 1) << "the fuse does not go off after the kill";
}

// A wait ends on the first frame at or past its time.
double Frames(float seconds) {
  // 0.081 s is 4.86 frames and takes 5. The 1e-3 keeps a rounding error just above a whole number
  // from adding a frame, so that 0.1 s stays 6.
  return std::ceil(seconds * 60 - 1e-3) / 60;
}

struct BurstCase {
  int difficulty;
  int stage;
  GunTiming scaled;
};

TEST_F(EnemyTest, GunsFireTheirScaledBursts) {
  const BurstCase cases[] = {
      {Difficulty_Easy, 5, {2, 0.1f, 4}},
      {Difficulty_Hard, 25, {5, 0.04f, 1.6f}},
      {Difficulty_Normal, 12, {4, 0.081f, 3.24f}},
  };
  for (const BurstCase& burst : cases) {
    SCOPED_TRACE(testing::Message()
                 << "difficulty " << burst.difficulty << ", stage " << burst.stage);
    GM->NUM_currentDifficulty = burst.difficulty;
    GM->NUM_currentLevel = burst.stage;
    Object* gunObject = field_->AddChild("gun");
    gunObject->Hide();
    // The fields are set while the object is hidden, because the gun works out its burst from them
    // once it runs.
    EnemyFire& gun = *gunObject->Add<EnemyFire>();
    gun.POS_firePosition = gunObject;
    gun.NUM_bullet = 3;
    gun.NUM_fireTime = 0.05f;
    gun.SemiAutoShotTime = 2;
    gunObject->Show();

    // Two bursts: the shots of each a fire time apart, and between them the pause, a frame and
    // a fire time.
    const GunTiming& timing = burst.scaled;
    std::vector<double> expected{0};
    for (int shot = 1; shot < 2 * timing.bullets; ++shot) {
      const bool nextBurst = shot == timing.bullets;
      // For the Easy case the shots fall, in frames, at 0, 6, then 6 + 6 + 240 + 1 = 253, and 259.
      expected.push_back(expected.back() + Frames(timing.fireTime) +
                         (nextBurst ? Frames(timing.pauseTime) + 1.0 / 60 : 0));
    }
    std::vector<double> times;
    int last = 0;
    // Eight seconds are enough for the longest case, 259 frames after its first shot; the loop
    // stops as soon as all shots are seen.
    for (int frame = 0; frame < 60 * 8 && times.size() < expected.size(); ++frame) {
      game.Step();
      if (gun.NUM_bulletCount != last) {
        times.push_back(Time::Now());
        last = gun.NUM_bulletCount;
      }
    }
    // Stops here when shots are missing, so that the loop below stays within both lists.
    ASSERT_EQ(times.size(), expected.size());
    EXPECT_EQ(gun.NUM_bullet, timing.bullets);
    for (std::size_t shot = 0; shot < times.size(); ++shot) {
      // Measured from the first shot, so the gun's own starting delay drops out; half a frame is
      // allowed.
      EXPECT_NEAR(times[shot] - times[0], expected[shot], 0.5 / 60) << "shot " << shot;
    }
    Destroy(gunObject);
  }
}

TEST_F(EnemyTest, AGunHoldsItsFirstVolleyUntilItsCraftIsInView) {
  const Rect view = Camera::View();
  // Above the top edge, just past a side, and inside the top edge by less than the margin.
  const Vec3 outside[] = {
      {0, view.max.y + 1, 0}, {view.max.x + 0.2f, 4, 0}, {0, view.max.y - 0.1f, 0}};
  for (const Vec3& at : outside) {
    SCOPED_TRACE(testing::Message() << "muzzle at " << at.x << ", " << at.y);
    Object* gunObject = field_->AddChild("gun");
    gunObject->Hide();
    gunObject->SetPosition(at);
    EnemyFire& gun = *gunObject->Add<EnemyFire>();
    gun.POS_firePosition = gunObject;
    // The delay of 0.1 s is long over after a second, so it is the view alone that holds the gun
    // back.
    gun.NUM_beginningTime = 0.1f;
    gun.SemiAutoShotTime = 0.2f;
    gunObject->Show();
    Pool& bullets = GM->playField->ReturnBulletList(gun.NUM_BulletType);
    const int before = ActiveIn(bullets);
    Play("wait 1");
    // Fewer is allowed, since bullets already flying may leave meanwhile.
    EXPECT_LE(ActiveIn(bullets), before) << "no shot from outside the view";

    const int held = ActiveIn(bullets);
    gunObject->SetPosition({0, 4, 0});
    Play("wait 0.1");
    EXPECT_GT(ActiveIn(bullets), held) << "the first volley as soon as it is in view";
    Destroy(gunObject);
    Play("wait 3");
  }
}

TEST_F(EnemyTest, AGunOfAKindOutOfRangeFiresNothingAndGoesOn) {
  // The kinds run from 0 to kBulletKinds - 1, so the middle value is the first one past the end. A
  // pool is still returned, and taking from it gives null.
  for (const int kind : {-1, PlayField::kBulletKinds, 99}) {
    EXPECT_EQ(GM->playField->ReturnBulletList(kind).Take(), nullptr) << kind;
  }
  EXPECT_EQ(GM->playField->ReturnMissileList(PlayField::kMissileKinds).Take(), nullptr);
  Object* gunObject = field_->AddChild("gun");
  gunObject->Hide();
  gunObject->SetPosition({0, 4, 0});
  EnemyFire& gun = *gunObject->Add<EnemyFire>();
  gun.POS_firePosition = gunObject;
  gun.NUM_BulletType = PlayField::kBulletKinds;
  gun.NUM_beginningTime = 0.1f;
  gun.SemiAutoShotTime = 0.2f;
  gunObject->Show();
  Play("wait 1");
  EXPECT_TRUE(gunObject->IsActive());
}

// Beams and bombs keep the bullet guns' rule: neither warns nor bursts from a craft above the
// screen, however long past its first delay or its fuse; both do soon after it comes into view.
TEST_F(EnemyTest, ABeamAndABombAboveTheScreenWaitUntilTheirCraftIsInView) {
  const Vec3 above{0, Camera::View().max.y + 2, 0};
  Enemy& eye = Spawn("laser_eye", above);
  Object* gunObject = eye.object->Find("gun");
  const Line& warning = *gunObject->Get<Line>();
  const Ref<Object> beam = gunObject->Find("beam");
  // A Ref, because the bomb destroys itself and is asked about afterwards.
  const Ref<Object> bomb = Spawn("bomb_round", above + Vec3(2, 0, 0)).object;
  Pool& ring = GM->playField->ReturnBulletList(7);
  const int before = ActiveIn(ring);
  // Eight seconds outlast the seven in which a bomb in view has burst.
  for (int second = 0; second < 8; ++second) {
    Play("wait 1");
    EXPECT_TRUE(warning.points.empty()) << "a warning after " << second + 1 << " s";
    EXPECT_FALSE(beam->IsActiveSelf());
    EXPECT_TRUE(bomb) << "the bomb burst above the screen";
  }
  EXPECT_LE(ActiveIn(ring), before);

  eye.object->Parent()->SetPosition({0, 4, 0});
  // A bomb that burst too early has already failed the loop's check; the guard keeps the test from
  // reaching through a null here.
  if (bomb) {
    bomb->Parent()->SetPosition({2, 4, 0});
  }
  EXPECT_TRUE(game.RunUntil([&] { return !warning.points.empty(); }, 1));
  EXPECT_TRUE(game.RunUntil([&] { return beam->IsActiveSelf(); }, 2));
  EXPECT_TRUE(game.RunUntil([&] { return !bomb; }, 3));
  EXPECT_GT(ActiveIn(ring), before) << "the ring, in view";
}

TEST_F(EnemyTest, ADisabledGunFallsSilentAndAMissileGunFiresMissiles) {
  Object* gunObject = field_->AddChild("gun");
  gunObject->Hide();
  EnemyFire& gun = *gunObject->Add<EnemyFire>();
  gun.POS_firePosition = gunObject;
  gun.OK_Missile = true;
  gun.OK_homing = true;
  gun.NUM_MissileType = 10;
  gun.NUM_beginningTime = 0.1f;
  gun.SemiAutoShotTime = 0.2f;
  gunObject->Show();
  Pool& missiles = GM->playField->ReturnMissileList(10);
  Play("wait 0.5");
  EXPECT_GT(ActiveIn(missiles), 0) << "an aimed missile gun takes from the missile pool";

  gun.SetEnabled(false);
  const int fired = static_cast<int>(missiles.Objects().size());
  Play("wait 1");
  EXPECT_EQ(static_cast<int>(missiles.Objects().size()), fired);
}

TEST_F(EnemyTest, AHomingDroneFliesAlongItsHeadingThenAtItsHomingSpeed) {
  Object* drone = Template("templates/enemies/drone").InstantiateInactive(field_);
  drone->SetPosition({0, 4, 0});
  // Turned by 180 degrees, its up points down the screen, so flying along it at 3.5 gives a y of
  // -3.5.
  drone->SetAngle(180);
  drone->Show();
  Play("wait 0.3");
  EXPECT_NEAR(drone->Get<Body>()->velocity.y, -3.5f, 1e-3) << "negative speeds fly along up";
  Play("wait 0.5");
  EXPECT_NEAR(drone->Get<Body>()->velocity.y, -4.5f, 1e-3);
}

TEST_F(EnemyTest, ABeamSwitchedOffMidwayLeavesNoWarningOrBeamBehind) {
  Enemy& eye = Spawn("laser_eye");
  Object* gunObject = eye.object->Find("gun");
  Object* beam = gunObject->Find("beam");
  Line& warning = *gunObject->Get<Line>();
  ASSERT_TRUE(game.RunUntil([&] { return !warning.points.empty(); }, 5));
  // The beam has to be on before it is switched off, or finding it off would prove nothing.
  ASSERT_TRUE(game.RunUntil([&] { return beam->IsActiveSelf(); }, 3));
  gunObject->Get<EnemyFire_LaserShot>()->ShotOff();
  EXPECT_FALSE(beam->IsActiveSelf());
  // Time for anything still scheduled to go off; neither the beam nor the warning may come back.
  Play("wait 3");
  EXPECT_FALSE(beam->IsActiveSelf());
  EXPECT_TRUE(warning.points.empty());
}

}  // namespace
