/*
 * Launches enemy projectiles one at a time from their templates, lets the game clock run for a
 * scripted time and reads back their speed, direction and active state. A shot gets its position
 * and angle while inactive and its velocity when shown, so each flight is set up in that order,
 * and hiding and showing the same object starts a new flight. The last tests leave flight aside:
 * they drive a pool by hand, check the coin forecast for a carrier, and measure how wide each
 * bullet's picture looks.
 */
#include <cmath>

#include "core/game_mnger.h"
#include "core/play_field.h"
#include "enemies/bullet.h"
#include "enemies/bullet_pooler.h"
#include "enemies/enemy.h"
#include "enemies/enemy_waves.h"
#include "game_fixture.h"
#include "platform/engine/engine.h"
#include "platform/render/bitmap.h"

namespace {

// Projectiles made from their templates in the main scene, without a run.
class ProjectileTest : public GameTest {
 protected:
  void SetUp() override {
    Play("veteran 11\nstart");
    // The expected speeds hold for one difficulty, such as the boost of missile_6 to 11.5, so it
    // is pinned before a shot is made.
    GM->NUM_currentDifficulty = Difficulty_Easy;
  }

  // The default angle of 180 points the shot's up axis down the field. Position and angle must
  // come before Show, which takes the flight's direction from them.
  static Object& Fire(std::string_view kind, float angle = 180) {
    Object* shot = Template(fmt::format("templates/enemy_shots/{}", kind)).Instantiate();
    shot->SetPosition({0, 4, 0});
    shot->SetAngle(angle);
    shot->Show();
    return *shot;
  }

  // Read from the body, not from Bullet::speed, so a test can tell that a change of speed really
  // reached the motion.
  static float Speed(const Object& shot) { return glm::length(shot.Get<Body>()->velocity); }
};

TEST_F(ProjectileTest, ACopyWaitsInactiveUntilFired) {
  Object* shot = Template("templates/enemy_shots/bullet_0").Instantiate();
  EXPECT_FALSE(shot->IsActiveSelf());
  shot->SetAngle(90);
  shot->Show();
  // No frame has been stepped yet, so Show itself must have set the velocity. Angles turn
  // counter-clockwise: at 90 the up axis points to negative x.
  const Vec2 velocity = shot->Get<Body>()->velocity;
  EXPECT_NEAR(velocity.x, -shot->Get<Bullet>()->speed, 1e-4) << "along its up axis";
  EXPECT_NEAR(velocity.y, 0, 1e-4);
}

TEST_F(ProjectileTest, SpeedStepsStopWhereTheyCrossTheirEnd) {
  struct Case {
    const char* kind;
    float first;
    float last;
  };
  // Slowing 10 by 0.6 to 3.5 stops at 3.4; speeding 4 by 0.8 to 13 keeps its overshoot, 13.6.
  for (const Case& mover : {Case{"bullet_4", 9.4f, 3.4f}, Case{"bullet_22", 4, 13.6f}}) {
    SCOPED_TRACE(mover.kind);
    Object& shot = Fire(mover.kind);
    // Right after Show bullet_4 has already taken one step, 10 to 9.4, while bullet_22 still has
    // its starting 4. Ten more steps bring the first to 3.4; twelve bring the second from 4 to
    // 13.6.
    EXPECT_NEAR(shot.Get<Bullet>()->speed, mover.first, 1e-4);
    Play("wait 3");
    EXPECT_NEAR(shot.Get<Bullet>()->speed, mover.last, 1e-4);
    EXPECT_NEAR(Speed(shot), mover.last, 1e-3);
    Destroy(&shot);
  }
}

// The doubling falls between 3.9 and 4.2 s of a flight. The second pass launches the same object
// again: had it kept the doubled speed, the first check would read 5 instead of 2.5.
TEST_F(ProjectileTest, AHomingBombDoublesItsSpeedOncePerFlight) {
  Object& bomb = Fire("bullet_33");
  for (int flight = 0; flight < 2; ++flight) {
    SCOPED_TRACE(flight);
    Play("wait 3.9");
    EXPECT_NEAR(Speed(bomb), 2.5f, 1e-3);
    Play("wait 0.3");
    EXPECT_NEAR(Speed(bomb), 5, 1e-3);
    bomb.Hide();
    bomb.SetPosition({0, 4, 0});
    bomb.SetAngle(180);
    bomb.Show();
  }
}

// The first flight ends at 0.5 s with its boost still due at 1 s. Left running, that boost would
// strike 0.5 s into the second flight, before the check at 0.8 s.
TEST_F(ProjectileTest, ABoostPendingFromTheLastFlightDoesNotReachTheNext) {
  Object& missile = Fire("missile_6");
  Play("wait 0.5");
  missile.Hide();
  missile.SetAngle(180);
  missile.Show();
  Play("wait 0.8");
  EXPECT_NEAR(Speed(missile), 2.5f, 1e-3) << "no boost 0.8 s into the new flight";
  Play("wait 0.35");
  EXPECT_NEAR(Speed(missile), 11.5f, 1e-3) << "the boost of Easy, 1 s in";
}

TEST_F(ProjectileTest, ABouncingBulletBouncesTwiceAndIsGoneAtTheThirdWall) {
  Object& shot = Fire("bullet_5", 80);
  shot.SetPosition({0, 0, 0});
  // Fire launched the shot from y 4. Hiding and showing it again starts a fresh flight from the
  // centre, on which the times below depend. At 80 degrees it heads left and slightly up.
  shot.Hide();
  shot.Show();
  Play("wait 2");
  EXPECT_GT(shot.Get<Body>()->velocity.x, 0) << "off the left wall";
  EXPECT_GT(shot.Get<Body>()->velocity.y, 0);
  Play("wait 2.5");
  EXPECT_LT(shot.Get<Body>()->velocity.x, 0) << "off the right wall";
  Play("wait 2.5");
  EXPECT_FALSE(shot.IsActiveSelf());
}

TEST_F(ProjectileTest, AShellSplitsAndIsGone) {
  Object& shell = Fire("bullet_30");
  Pool& fragments = GM->playField->ReturnBulletList(9);
  // The difference counts copies added to the pool's list, so a waiting copy that was used again
  // would not show in it.
  const std::size_t before = fragments.Objects().size();
  Play("wait 1");
  EXPECT_FALSE(shell.IsActiveSelf());
  EXPECT_EQ(fragments.Objects().size() - before, 4U) << "four muzzle points, four bullets";
}

TEST_F(ProjectileTest, APoolThatMayNotGrowRunsDry) {
  Object* holder = GM->object->Parent()->AddChild("pooler");
  // The holder stays hidden while the pooler gets its template, size and growth flag, so they are
  // in place before it becomes active.
  holder->Hide();
  auto& pooler = *holder->Add<BulletPooler>();
  pooler.OBJ_pooledObject = Template("templates/enemy_shots/bullet_0");
  pooler.NUM_pooledAmount = 2;
  pooler.OK_willGrow = false;
  holder->Show();
  Play("wait 0.05");
  EXPECT_EQ(BulletPooler::current.Get(), &pooler);
  for (int shot = 0; shot < 2; ++shot) {
    Object* taken = pooler.GetPooledObject();
    ASSERT_NE(taken, nullptr);
    taken->Show();
  }
  EXPECT_EQ(pooler.GetPooledObject(), nullptr);
  pooler.OK_willGrow = true;
  EXPECT_NE(pooler.GetPooledObject(), nullptr);
}

// The coins are worked out from the fields alone, as the holder is never shown. The two plain
// drops give 2 + 1 = 3 and a boss adds 30. An item roll of 26 adds 2 more where 25 adds none, and
// a power item brings the forecast to 0, even for a boss.
TEST_F(ProjectileTest, ExpectedCoinsFollowTheCarriersRoll) {
  Object* holder = GM->object->Parent()->AddChild("coins");
  holder->Hide();
  Enemy& enemy = *holder->Add<Enemy>();
  enemy.NUM_dropCoin = 2;
  enemy.NUM_dropCoin2 = 1;
  enemy.NUM_bossDropCoin = 30;
  EXPECT_EQ(ExpectedCoins(enemy, false), 3);
  EXPECT_EQ(ExpectedCoins(enemy, true), 33);
  enemy.OK_itemDrop = true;
  enemy.NUM_dropItem = 25;
  EXPECT_EQ(ExpectedCoins(enemy, false), 3);
  enemy.NUM_dropItem = 26;
  EXPECT_EQ(ExpectedCoins(enemy, false), 5);
  enemy.OK_PowItemDrop = true;
  EXPECT_EQ(ExpectedCoins(enemy, true), 0);
}

}  // namespace

namespace {

// The smaller side, in canvas units, of what a picture shows at half opacity or more.
float VisibleWidth(const Sprite& sprite, Vec2 scale) {
  const Bitmap pixels = Bitmap::Load(Engine::Current().assets.sprites.PathOf(sprite.Name(), 0));
  // The bounds start inside out, so a picture with no pixel opaque enough ends with a negative
  // extent: for a width of 64, -1 - 64 + 1 = -64, which is clamped to 0 below.
  glm::ivec2 low(pixels.width, pixels.height);
  glm::ivec2 high(-1);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if ((pixels.At(x, y) >> 24U) >= 128) {
        low = glm::min(low, glm::ivec2(x, y));
        high = glm::max(high, glm::ivec2(x, y));
      }
    }
  }
  // Both end pixels count, hence the + 1: columns 10 to 49 are 40 pixels. The division turns
  // bitmap pixels into canvas units.
  const Vec2 shown = Vec2(glm::max(high - low + 1, glm::ivec2(0))) / SpriteCatalog::kFinestZoom;
  const Vec2 scaled = shown * glm::abs(scale);
  return std::min(scaled.x, scaled.y);
}

}  // namespace

// Over busy ground a shot narrower than 40 canvas units is lost: every enemy bullet shows at
// least that much of itself, whatever its hit box.
TEST_F(ProjectileTest, NoEnemyBulletIsDrawnNarrowerThanFortyCanvasUnits) {
  constexpr float kNarrowest = 40;
  for (int kind = 0; kind < PlayField::kBulletKinds; ++kind) {
    Object& shot = *Template(fmt::format("templates/enemy_shots/bullet_{}", kind)).Instantiate();
    // One wide enough picture is sufficient, so the largest counts. A bullet without a matching
    // picture stays at 0 and fails.
    float widest = 0;
    for (const Image* look : shot.FindAll<Image>()) {
      if (look->sprite && look->sprite.Name().starts_with("enemy_shots/")) {
        const Vec2 box = look->object->size;
        const Vec2 stretch =
            box.x > 0 && box.y > 0 ? box * kCanvasUnitsPerWorldUnit / look->sprite.Size() : Vec2(1);
        // Dividing by the shot's own scale leaves just the scaling between its root and this
        // picture.
        const Vec2 scale = Vec2(look->object->WorldScale() / shot.WorldScale()) * stretch;
        widest = std::max(widest, VisibleWidth(look->sprite, scale));
      }
    }
    EXPECT_GE(widest, kNarrowest) << "bullet_" << kind;
    Destroy(&shot);
  }
}
