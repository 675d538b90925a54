// Collisions and rays between the layers that are paired.

#include <gmock/gmock.h>

#include "driver/simulation.h"
#include "platform/platform.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests place still or moving shapes on these layers, step the simulation, and compare the
// lines a Listener wrote down; the ray test asks Physics directly instead. The fixture pairs
// kShots with kTargets and nothing else, so kElsewhere stands for a layer that meets neither.
// Distances and speeds are matched to a step of 1/60 second: a speed of 6 covers 0.1 a step.
const Layer kShots{"TestShots"};
const Layer kTargets{"TestTargets"};
const Layer kElsewhere{"TestElsewhere"};

class Listener : public Component {
 public:
  std::vector<std::string> heard;
  Vec2 normal{0};
  bool destroysOther = false;

  void OnTriggerEnter(Collider& other) override {
    // The name is copied into the line before the other object may be destroyed, so the record
    // stays readable afterwards.
    heard.push_back("enter " + other.object->name);
    if (destroysOther) {
      Destroy(other.object);
    }
  }
  void OnTriggerStay(Collider& other) override { heard.push_back("stay " + other.object->name); }
  void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.object->name); }
  void OnCollisionEnter(Collider& other, Vec2 contactNormal) override {
    heard.push_back("hit " + other.object->name);
    normal = contactNormal;
  }
};

class PhysicsTest : public testing::Test {
 protected:
  PhysicsTest() {
    game.StartEngine();
    game.Game().physics.Pair(kShots, kTargets);
  }

  // A body, when it moves, comes before the collider, as in content files.
  Object* Make(const char* name, Layer layer, Vec2 at, float radius, Vec2 velocity = Vec2(0)) {
    Object* object = game.Game().scene.Root().AddChild(name);
    object->SetLayer(layer);
    object->localPosition = Vec3(at, 0);
    // A still object gets no Body at all. Two such colliders still meet, which the tests with only
    // resting shapes depend on.
    if (velocity != Vec2(0)) {
      object->Add<Body>()->velocity = velocity;
    }
    object->Add<Collider>()->radius = radius;
    return object;
  }

  Listener* Listen(Object* object) { return object->Add<Listener>(); }

  Simulation game;
};

// The radii add up to 0.6 and the shot starts 1 away, so it enters after about 4 steps and is out
// again after about 16. The loop stops at the first line heard, so the stay can be checked on the
// very next step.
TEST_F(PhysicsTest, OverlapsEnterStayAndExit) {
  Object* target = Make("target", kTargets, {0, 0}, 0.5f);
  Listener* listener = Listen(target);
  Make("shot", kShots, {0, -1}, 0.1f, {0, 6});
  for (int frame = 0; frame < 20 && listener->heard.empty(); ++frame) {
    game.Step();
  }
  EXPECT_THAT(listener->heard, ElementsAre("enter shot"));
  game.Step();
  EXPECT_THAT(listener->heard, ElementsAre("enter shot", "stay shot"));
  game.Step(20);
  EXPECT_EQ(listener->heard.back(), "exit shot");
  EXPECT_EQ(std::ranges::count(listener->heard, "exit shot"), 1);
}

TEST_F(PhysicsTest, UnpairedLayersNeverMeet) {
  Listener* listener = Listen(Make("target", kTargets, {0, 0}, 0.5f));
  Make("ghost", kElsewhere, {0, 0}, 0.5f);
  // On the listener's own layer: kTargets is paired with kShots, not with itself.
  Make("sibling", kTargets, {0, 0}, 0.5f);
  game.Step(3);
  EXPECT_THAT(listener->heard, IsEmpty());
}

TEST_F(PhysicsTest, DeactivatingDestroyingOrChangingLayerSendsNoExit) {
  Listener* listener = Listen(Make("target", kTargets, {0, 0}, 1));
  Object* hidden = Make("hidden", kShots, {0, 0}, 0.1f);
  Object* destroyed = Make("destroyed", kShots, {0, 0.2f}, 0.1f);
  Object* moved = Make("moved", kShots, {0, -0.2f}, 0.1f);
  game.Step();
  ASSERT_EQ(listener->heard.size(), 3U);
  listener->heard.clear();

  // Hiding and changing layer count at once, before the next step looks for contacts. Destroy
  // waits for the end of the frame, so that step still finds one of the three.
  hidden->Hide();
  Destroy(destroyed);
  moved->SetLayer(kElsewhere);
  game.Step();
  EXPECT_THAT(listener->heard, ElementsAre("stay destroyed")) << "gone only at the frame's end";
  listener->heard.clear();
  game.Step(3);
  EXPECT_THAT(listener->heard, IsEmpty());

  hidden->Show();
  moved->SetLayer(kShots);
  game.Step();
  EXPECT_THAT(listener->heard, testing::UnorderedElementsAre("enter hidden", "enter moved"))
      << "a new spell on the layer begins a new contact";
}

// At 50 a second the shot moves 0.83 a step, from -0.5 to 0.33 in its fourth, while the two touch
// only within 0.07 of each other. Looking at the places where steps end would miss it; the path
// between them has to be tested.
TEST_F(PhysicsTest, AFastShotSkipsNothing) {
  Listener* listener = Listen(Make("wire", kTargets, {0, 0}, 0.05f));
  Make("shot", kShots, {0, -3}, 0.02f, {0, 50});
  game.Step(10);
  EXPECT_THAT(listener->heard, testing::Contains("enter shot"));
}

TEST_F(PhysicsTest, ACallbackMayDestroyWhatItMet) {
  Listener* listener = Listen(Make("target", kTargets, {0, 0}, 1));
  listener->destroysOther = true;
  Ref<Object> first = Make("first", kShots, {0, 0}, 0.1f);
  Ref<Object> second = Make("second", kShots, {0.1f, 0}, 0.1f);
  // Both enter in the same step, and destroying the first must not cost the second its call.
  // Neither lasts to a second step, so no stay is heard.
  game.Step(3);
  EXPECT_EQ(first.Get(), nullptr);
  EXPECT_EQ(second.Get(), nullptr);
  EXPECT_THAT(listener->heard, testing::UnorderedElementsAre("enter first", "enter second"));
}

TEST_F(PhysicsTest, SolidContactsGiveANormalAwayFromTheOther) {
  Object* wall = Make("wall", kTargets, {0, 0}, 0);
  // Shape and solidity are set before the first step, so no step sees the wall as a trigger
  // without size.
  wall->Get<Collider>()->box = {4, 0.5f};
  wall->Get<Collider>()->solid = true;
  Object* ball = Make("ball", kShots, {0, 1}, 0.4f, {0, -6});
  ball->Get<Collider>()->solid = true;
  Listener* listener = Listen(ball);
  game.Step(20);
  ASSERT_THAT(listener->heard, testing::Contains("hit wall"));
  EXPECT_NEAR(listener->normal.x, 0, 0.01f);
  // The listener is on the ball, above the wall, so away from the other is up.
  EXPECT_NEAR(listener->normal.y, 1, 0.01f);
}

TEST_F(PhysicsTest, RaysSeeTriggersNearestFirstOnTheirLayersOnly) {
  Make("far", kTargets, {0, 5}, 0.5f);
  Make("near", kTargets, {0, 2}, 0.5f);
  // Its edge, at 0.5, is the nearest of all, so a ray that ignored layers would return it.
  Make("other", kElsewhere, {0, 1}, 0.5f);
  game.Step();
  const std::optional<RayHit> hit = Physics::Raycast({0, 0}, {0, 1}, 10, {kTargets});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->object->name, "near");
  EXPECT_NEAR(hit->distance, 1.5f, 0.01f);

  const std::vector<RayHit> all = Physics::RaycastAll({0, 0}, {0, 1}, 10, {kTargets});
  ASSERT_EQ(all.size(), 2U);
  EXPECT_EQ(all[1].collider->object->name, "far");
  // The near edge is at 1.5, beyond a ray of length 1.
  EXPECT_FALSE(Physics::Raycast({0, 0}, {0, 1}, 1, {kTargets}).has_value());
}

}  // namespace
