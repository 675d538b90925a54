/*
 * Places the fighter or an enemy shot under a piece of the run's HUD and checks that the piece
 * fades, then recovers once the field below it is free. UnderOf turns a piece's canvas point into
 * the world point behind it, which is where the object is put. Each check follows a short wait,
 * because the alpha changes as the game runs and not at the moment of the move.
 */
#include "core/hud_clearance.h"

#include "core/bombs.h"
#include "core/game_mnger.h"
#include "core/play_field.h"
#include "core/run_hud.h"
#include "game_fixture.h"

namespace {

class HudClearanceTest : public GameTest {
 protected:
  void SetUp() override { FlyEmptyStageOne(); }

  static Vec3 UnderOf(const Object& piece) { return Camera::CanvasToWorld(Canvas::PointOf(piece)); }

  static void ExpectClear(const Object& piece, std::string_view what) {
    EXPECT_FLOAT_EQ(piece.alpha, 1) << what;
  }

  static void ExpectFaded(const Object& piece, std::string_view what) {
    EXPECT_LE(piece.alpha, HudClearance::kFadedAlpha + 1e-4f) << what;
  }
};

TEST_F(HudClearanceTest, TheButtonsFadeWhileTheFighterIsUnderThemOnEitherSide) {
  Object& bomb = *GM->bombs->BTN_bomb->object;
  Object& skill = *GM->bombs->BTN_skill->object;
  Object& fighter = *GM->OBJ_Player;
  ExpectClear(bomb, "nothing under the bomb button");

  // The item controls are moved to x = -580 and then 580. The world point is worked out after the
  // move, inside the loop, since a point kept from the first side would miss the button on the
  // second.
  for (const float side : {-1.0f, 1.0f}) {
    GM->hud->OBJ_GameplayUI_Item->localPosition.x = side * 580;
    Play("wait 0.3");
    fighter.SetPosition(UnderOf(bomb));
    Play("wait 0.2");
    ExpectFaded(bomb, "the fighter under the bomb button");
    // The skill button must stay opaque here, which shows that pieces fade one by one and not as a
    // group.
    ExpectClear(skill, "the skill button, clear of it");
    Play("expect button Skill_Bomb01");

    fighter.SetPosition({0, -4, 0});
    Play("wait 0.2");
    ExpectClear(bomb, "the fighter gone");
  }
}

TEST_F(HudClearanceTest, ThePieceAtTheTopFadesOverAnEnemyShot) {
  Object& pause = *GM->hud->OBJ_GameplayUI_R->Child(0);
  const Template shot("templates/enemy_shots/bullet_1");
  Object& bullet = *GM->playField->EnemyShotPool(shot).Spawn(UnderOf(pause));
  // A shot left with its own velocity could fly out from under the button before the check.
  bullet.Get<Body>()->velocity = Vec2(0);
  Play("wait 0.2");
  ExpectFaded(pause, "a shot under the pause button");

  bullet.Hide();
  Play("wait 0.2");
  ExpectClear(pause, "the shot gone");
}

// The banner of 30 %, 60 % and 90 % of the enemies lies over the field: its box holds both its
// lines, it never reaches into the boss's WARNING band, and it fades over a shot like the rest.
TEST_F(HudClearanceTest, TheKillBannerStandsClearOfTheWarningBandAndFadesOverAShot) {
  // 3 kills of 10 are exactly 30 %, the first share that brings out the banner.
  GM->NUM_allEnemies = 10;
  GM->NUM_PlayerDestroyEnemies = 3;
  GM->hud->DestroyTitle();
  Play("wait 1");
  Object& banner = *GM->hud->Eff_DestroyTitle->Parent();
  ASSERT_TRUE(banner.IsActive());
  const auto boxOf = [](const Object& piece) {
    return Rect::Around(Canvas::PointOf(piece), piece.size);
  };
  const Rect bannerBox = boxOf(banner);
  for (const auto& line : banner.Children()) {
    // Children without a size have no box to compare. For the others, clipping to the banner's box
    // must change nothing, which holds only when no edge sticks out.
    if (line->size != Vec2(0)) {
      EXPECT_EQ(boxOf(*line).Within(bannerBox), boxOf(*line)) << line->name;
    }
  }
  EXPECT_FALSE(bannerBox.Overlaps(boxOf(*GM->hud->OBJ_BossWarning)));
  ExpectClear(banner, "nothing under the banner");

  const Template shot("templates/enemy_shots/bullet_1");
  Vec3 underTheSecondLine = UnderOf(banner);
  // Half a world unit below the banner's centre, so the fade has to answer to the banner's whole
  // box and not just to its middle.
  underTheSecondLine.y -= 0.5f;
  Object& bullet = *GM->playField->EnemyShotPool(shot).Spawn(underTheSecondLine);
  bullet.Get<Body>()->velocity = Vec2(0);
  Play("wait 0.2");
  ExpectFaded(banner, "a shot under the banner's second line");
}

}  // namespace
