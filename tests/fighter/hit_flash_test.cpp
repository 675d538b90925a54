#include "core/game_mnger.h"
#include "fighter/player.h"
#include "fighter/sortie.h"
#include "game_fixture.h"

namespace {

using HitFlashTest = GameTest;

// The red of a hit comes at 0.8 and fades over 2 s, as each hit restarts it; it lies along the
// screen's edges only, so that the middle and the lower third, where the fighter flies among red
// and orange shots, stay clear however long the fire lasts.
TEST_F(HitFlashTest, TheRedOfAHitFadesOverTwoSecondsAndLeavesTheMiddleAndTheLowerThirdClear) {
  FlyEmptyStageOne();
  Object& red = *GM->sortie->OBJ_PlayerDamageImg;
  GM->player->PlayerUiDamageOff();
  EXPECT_TRUE(red.IsActive());
  EXPECT_FLOAT_EQ(red.alpha, 0.8f);
  Play("wait 1");
  EXPECT_GT(red.alpha, 0);
  EXPECT_LT(red.alpha, 0.8f);
  GM->player->PlayerUiDamageOff();
  EXPECT_FLOAT_EQ(red.alpha, 0.8f) << "the next hit restarts it";
  Play("wait 2.05");
  EXPECT_FLOAT_EQ(red.alpha, 0);

  constexpr Rect kMiddle{{-530, -1280}, {530, 1120}};
  constexpr Rect kLowerThird{{-720, -1280}, {720, -1280 + 2560 / 3.0f}};
  const std::vector<Image*> strips = red.FindAll<Image>();
  ASSERT_FALSE(strips.empty());
  for (const Image* strip : strips) {
    const Vec2 size =
        strip->sprite.Size() * glm::abs(Vec2(strip->object->WorldScale()) / Vec2(red.WorldScale()));
    const Rect box = Rect::Around(Canvas::PointOf(*strip->object), size);
    EXPECT_FALSE(box.Overlaps(kMiddle)) << strip->sprite.Name();
    EXPECT_FALSE(box.Overlaps(kLowerThird)) << strip->sprite.Name();
  }
}

}  // namespace
