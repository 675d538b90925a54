// A picture drawn between two steps shows what flies on its way from where the step before left
// it, and what came on or leapt where it is now.

#include <gtest/gtest.h>

#include "driver/simulation.h"
#include "platform/platform.h"
#include "platform/render/window.h"

namespace {

class Mover : public Component {
 public:
  float stride = 0;
  void OnUpdate() override { object->localPosition.x += stride; }
};

Object& AddMover(Object& parent, const char* sprite, float stride) {
  Object& mover = *parent.AddChild(sprite);
  mover.Add<Image>()->sprite = Sprite(sprite);
  mover.Add<Mover>()->stride = stride;
  return mover;
}

// Where the quad of that sprite lies across, in canvas units.
float DrawnAt(const char* sprite) {
  for (const Quad& quad : Simulation::Screen().LastDrawn().quads) {
    if (quad.sprite && quad.sprite.Name() == sprite) {
      return (quad.corners[0].x + quad.corners[2].x) / 2;
    }
  }
  ADD_FAILURE() << sprite << " was not drawn";
  return 0;
}

TEST(DrawnBetweenSteps, WhatFliesIsDrawnOnItsWayAndWhatCameOnOrLeptWhereItIs) {
  Simulation game;
  game.StartEngine();
  Object& field = *game.Game().scene.Root().AddChild("field");
  AddMover(field, "fighters/fighter_1", 1);
  AddMover(field, "fighters/fighter_2", 4).localPosition.x = -5;
  Object& newcomer = AddMover(field, "fighters/fighter_3", 1);
  newcomer.Hide();
  game.Game().Step(true);
  game.Game().Step(true);
  newcomer.Show();
  newcomer.localPosition.x = 1;

  game.Capture(1);
  const float flyer = DrawnAt("fighters/fighter_1");
  const float leaper = DrawnAt("fighters/fighter_2");
  const float newcomerAt = DrawnAt("fighters/fighter_3");
  game.Capture(0.25f);
  constexpr float kCanvasUnitsPerWorldUnit = 120;
  EXPECT_NEAR(DrawnAt("fighters/fighter_1"), flyer - 0.75f * kCanvasUnitsPerWorldUnit, 0.5f);
  EXPECT_FLOAT_EQ(DrawnAt("fighters/fighter_2"), leaper);
  EXPECT_FLOAT_EQ(DrawnAt("fighters/fighter_3"), newcomerAt);

  // A step that does not keep where things were leaves nothing to draw between.
  game.Game().Step();
  game.Capture(1);
  const float after = DrawnAt("fighters/fighter_1");
  game.Capture(0.25f);
  EXPECT_FLOAT_EQ(DrawnAt("fighters/fighter_1"), after);
  game.Quit();
}

}  // namespace
