/*
 * Checks how the play field reuses pooled objects and what each of its clears removes. The pool
 * test follows copies through Spawn and Hide, and the clear test puts tagged objects into the
 * loaded stage and empties the field step by step.
 */
#include "core/play_field.h"

#include "core/game_mnger.h"
#include "core/layers.h"
#include "game_fixture.h"

namespace {

class PlayFieldTest : public GameTest {
 protected:
  void SetUp() override { FlyEmptyStageOne(); }

  PlayField& field() { return *GM->playField; }
};

TEST_F(PlayFieldTest, APoolGrowsByOneOnlyWhenAllItsCopiesAreBusy) {
  Pool& pool = field().EffectPool(Template("templates/effects/explosion_small"));
  // Growth is measured from the present size. It comes to two only if no copy is free at the
  // start.
  const std::size_t before = pool.Objects().size();
  Object* first = pool.Spawn({0, 0, 0});
  Object* second = pool.Spawn({1, 0, 0});
  EXPECT_NE(first, second);
  EXPECT_EQ(pool.Objects().size(), before + 2);
  first->Hide();
  EXPECT_EQ(pool.Spawn({2, 0, 0}), first) << "a free copy is taken again";
  EXPECT_EQ(&field().EffectPool(Template("templates/effects/explosion_small")), &pool)
      << "all who use a template share its pool";
}

TEST_F(PlayFieldTest, TheClearLeavesNothingInTheAirAndTheLobbyLight) {
  Object* blast = field().GetEnemyExplosion(ExplosionHuge, {0, 3, 0});
  Object* shot = GM->OBJ_tempCurrentLevel->AddChild("shot");
  shot->tag = kBulletTag;
  Object* rocket = GM->OBJ_tempCurrentLevel->AddChild("rocket");
  rocket->tag = kRocketTag;
  // The Ref reads false once the stage is destroyed, so it can be tested after the clear, when a
  // plain pointer would dangle.
  Ref<Object> stage = GM->OBJ_tempCurrentLevel;
  Play("wait 0.1");

  field().BulletDestroy();
  EXPECT_FALSE(shot->IsActive());
  EXPECT_TRUE(rocket->IsActive()) << "rockets are the bomb's to clear";
  field().RocketDestroy();
  EXPECT_FALSE(rocket->IsActive());

  // An unlikely colour, so the lobby's light found afterwards must have been set by ScreenClear.
  Lighting::Current().ambient = Color::FromBytes(1, 2, 3);
  field().ScreenClear();
  Play("wait 0.1");
  EXPECT_FALSE(blast->IsActive());
  EXPECT_FALSE(stage);
  EXPECT_EQ(Lighting::Current().ambient, Color::FromBytes(161, 171, 192));
}

}  // namespace
