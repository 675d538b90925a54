#include "core/snapping.h"

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

TEST(SnappingTest, ACarouselOfFiveEasesToTheBandItWasLetGoInAndNotFromAnEdge) {
  const struct {
    float released;
    std::optional<float> point;
  } cases[] = {{0, 0},    {0.1f, 0}, {0.2f, 0.25f}, {0.3f, 0.25f}, {0.55f, 0.5f}, {0.74f, 0.75f},
               {0.9f, 1}, {1, 1},    {0.125f, {}},  {0.375f, {}},  {0.625f, {}},  {0.875f, {}}};
  for (const auto& snap : cases) {
    EXPECT_EQ(SwipeSnapPoint(snap.released, 5), snap.point) << snap.released;
  }
}

TEST(SnappingTest, ADragSnapperGoesToTheNearestItemWithTiesToTheEvenOneAndHoldsItsCurve) {
  EXPECT_EQ(NearestPage(0.375f, 5), 2);
  EXPECT_EQ(NearestPage(0.625f, 5), 2);
  EXPECT_EQ(NearestPage(0.1f, 5), 0);
  EXPECT_EQ(NearestPage(1.2f, 5), 4);
  // A curve that overshoots or falls below zero is held between the two ends.
  EXPECT_FLOAT_EQ(SnapPosition(0.375f, 0.5f, 1.3f), 0.5f);
  EXPECT_FLOAT_EQ(SnapPosition(0.375f, 0.5f, -0.2f), 0.375f);
  EXPECT_FLOAT_EQ(SnapPosition(0.375f, 0.5f, 0.5f), 0.4375f);
}

class HeroCarouselTest : public GameTest {
 protected:
  ScrollView& Carousel() {
    return *GM->OBJ_MainCanvas->Parent()->Find("heroScroll")->Get<ScrollView>();
  }
};

// The hero packs on sale to a new player: the two hero packs and the beginner's pack.
TEST_F(HeroCarouselTest, ASwipeComesToRestOnAPackAndTheArrowsStepOnePackAtATime) {
  Play("veteran 11\nstart\nwait 0.5\ntap Go_Shop 0\ntap Go_ShopHero 1\nwait 1");
  EXPECT_FLOAT_EQ(Carousel().Position(), 0);
  Play("tap NextSnap\nwait 1");
  EXPECT_FLOAT_EQ(Carousel().Position(), 0.5f);
  Play("tap NextSnap\nwait 1\ntap NextSnap\nwait 1");
  EXPECT_FLOAT_EQ(Carousel().Position(), 1);
  Play("tap PreviousSnap\nwait 1");
  EXPECT_FLOAT_EQ(Carousel().Position(), 0.5f);
  // A short swipe back toward the first pack, let go short of the middle, returns to the second.
  Play("drag -200 -20 200 -20 0.3\nwait 1");
  EXPECT_FLOAT_EQ(Carousel().Position(), 0.5f);
  // A long one comes to rest on the first.
  Play("drag -400 -20 500 -20 0.3\nwait 1");
  EXPECT_FLOAT_EQ(Carousel().Position(), 0);
}

}  // namespace
