/*
 * Sets single enemy weapons against the fighter, or its shots against them, and checks who is hurt
 * and when. The fixture starts a real run, empties the stage and silences the main gun, so that a
 * test decides what is on the field. Tests then place a weapon, strike it with a bare collider on
 * one of the fighter's layers, and watch the HP bar, the active flags and the stage counters.
 * Whether the ultimate is running is switched by hand through OK_SkillFire.
 */
#include "core/game_mnger.h"
#include "core/layers.h"
#include "enemies/enemy.h"
#include "enemies/enemy_saw.h"
#include "fighter/player.h"
#include "game_fixture.h"

namespace {

// Weapons that meet the fighter, in a run of stage 1 whose own waves are taken away.
class StrikeTest : public GameTest {
 protected:
  void SetUp() override {
    Play("veteran 11\nstart\ntap Go_Map\nwait 0.5\ntap SelectLevel 1\ntap GameStart");
    Play("until Gameplay");
    // The bar must be full before a test starts, because the beam test takes a fall of its value
    // for a hit.
    ASSERT_TRUE(game.RunUntil([] { return GM->player && GM->Slider_playerHp->Share() >= 1; }, 10));
    EmptyTheStage();
    fighter_ = GM->player;
    fighter_->PlayerShotStop();
    fighter_->object->SetPosition({0, -5, 0});
  }

  Object& Place(std::string_view name, Vec3 at) {
    // Made inactive and shown after it is moved, so the weapon begins its life at the given place.
    Object* made = Template(name).InstantiateInactive(GM->OBJ_tempCurrentLevel);
    made->SetPosition(at);
    made->Show();
    return *made;
  }

  // A shot of the fighter's that strikes where `at` is.
  void ShootAt(Vec3 at, Layer layer) {
    // The shot carries no attack of its own. The short wait gives the collision some frames to be
    // handled, and also uses up 0.05 s of any time limit a test is measuring.
    Object* shot = GM->OBJ_tempCurrentLevel->AddChild("shot");
    shot->SetLayer(layer);
    shot->SetPosition(at);
    shot->Add<Collider>()->radius = 0.4f;
    Play("wait 0.05");
  }

  Ref<Player> fighter_;
};

TEST_F(StrikeTest, ABeamHurtsTheFighterOncePerBeam) {
  fighter_->OK_shield = false;
  fighter_->OK_ItemShield = false;
  Object& holder = *GM->OBJ_tempCurrentLevel->AddChild("holder");
  holder.SetPosition({0, 5, 0});
  Template("templates/enemies/laser_eye").Instantiate(&holder);
  // The reference turns empty once the beam is destroyed, which the loop checks before and after
  // each step.
  const Ref<Object> beam = holder.Find("beam");
  Play("wait 0.1");
  int hits = 0;
  int beams = 0;
  float hp = GM->Slider_playerHp->Value();
  bool burning = false;
  bool falling = false;
  for (int frame = 0; frame < 60 * 9 && beam; ++frame) {
    // The drone's missiles must not bring the gun down.
    fighter_->OK_shield = false;
    GM->NUM_playerAtk = GM->NUM_playerAtkMissile = 0;
    game.Step();
    if (!beam) {
      break;
    }
    // A beam at full width, not the flicker as it dies.
    const bool full = beam->IsActiveSelf() && beam->Get<Line>()->thickness.from > 0.4f;
    // Only the frame in which the beam reaches full width counts, so one long burn is one beam.
    if (full && !burning) {
      ++beams;
    }
    burning = full;
    const bool fell = GM->Slider_playerHp->Value() < hp;
    // A fall spread over several frames in a row is one hit: a new one needs a frame without a
    // fall in between.
    if (fell && !falling) {
      ++hits;
    }
    falling = fell;
    hp = GM->Slider_playerHp->Value();
  }
  ASSERT_TRUE(beam);
  // Without at least two beams, the equality below could hold at 0 and 0 or say nothing about a
  // second beam.
  EXPECT_GE(beams, 2);
  EXPECT_EQ(hits, beams) << "one hit for each beam that burns on the fighter";
}

TEST_F(StrikeTest, ARocketFallsOnlyToTheUltimateAfterItsFirstHalfSecond) {
  Object& strike = Place("templates/enemy_shots/rocket", {3, 14, 0});
  const Ref<Object> rocket = strike.Find("rocket");
  // Stops when the rocket first becomes active, which starts its half second. The two shots that
  // follow use about 0.1 s of it, and the later wait carries the third past the limit.
  ASSERT_TRUE(game.RunUntil([&] { return rocket->IsActiveSelf(); }, 3));
  ShootAt(rocket->Position(), kPlayerBulletLayer);
  EXPECT_TRUE(rocket->IsActiveSelf()) << "the normal gun cannot bring it down";
  fighter_->OK_SkillFire = true;
  ShootAt(rocket->Position(), kPlayerBulletLayer);
  EXPECT_TRUE(rocket->IsActiveSelf()) << "not in its first 0.5 s";
  Play("wait 0.5");
  ShootAt(rocket->Position(), kPlayerBulletLayer);
  EXPECT_FALSE(rocket->IsActiveSelf());
}

TEST_F(StrikeTest, BulletsPassASawExceptDuringTheUltimateAndTheLastSawClearsTheStage) {
  // All three enemies are already counted as gone, so the one saw is all that keeps the stage from
  // being cleared.
  GM->NUM_allEnemies = GM->NUM_destroyEnemies = 3;
  GM->NUM_sawEnemies = 1;
  // Pinned, so the number of shots the saw takes does not depend on the chosen fighter's attack.
  GM->NUM_playerAtk = 8;
  Object& saw = Place("templates/enemies/saw_round", {2, 3, 0});
  EnemySaw_Hit& blade = *saw.Get<EnemySaw_Hit>();
  const float hp = ScaledEnemyHp(20, GM->NUM_currentLevel, GM->NUM_currentDifficulty);
  EXPECT_FLOAT_EQ(blade.hpSlider->Max(), hp);
  ShootAt(saw.Position(), kPlayerBulletLayer);
  EXPECT_FLOAT_EQ(blade.hpSlider->Value(), hp) << "the normal gun passes through";
  fighter_->OK_SkillFire = true;
  for (int shot = 0; shot < 3 && !blade.OK_destroyed; ++shot) {
    ShootAt(saw.Position(), kPlayerBulletLayer);
  }
  EXPECT_TRUE(blade.OK_destroyed);
  EXPECT_EQ(GM->NUM_sawEnemies, 0);
  EXPECT_TRUE(GM->OK_stageClear);
}

}  // namespace
