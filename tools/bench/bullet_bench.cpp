// The step and the drawing of a field of bullets over 60 enemies.

#include <benchmark/benchmark.h>

#include "core/layers.h"
#include "driver/simulation.h"
#include "platform/platform.h"

namespace {

constexpr int kEnemies = 60;

// Flies for ever: off one edge of the view and in at the other.
class Wrap : public Component {
 public:
  void OnUpdate() override {
    const Rect view = Camera::View();
    object->localPosition =
        Vec3(view.min + glm::mod(Vec2(object->localPosition) - view.min, view.Size()), 0);
  }
};

void AddFlyer(Object& parent, Layer layer, const char* sprite, float radius, float speed) {
  Object* flyer = parent.AddChild("");
  flyer->SetLayer(layer);
  flyer->localPosition = Vec3(Camera::View().At({Random::Float(0, 1), Random::Float(0, 1)}), 0);
  flyer->Add<Body>()->velocity = DirectionOf(Random::Float(0, 360)) * speed;
  flyer->Add<Collider>()->radius = radius;
  flyer->Add<Image>()->sprite = Sprite(sprite);
  flyer->Add<Wrap>();
}

// Half the bullets are the player's and half the enemies', all inside the play area.
void FillField(Simulation& game, int bullets) {
  game.StartEngine();
  Template("scenes/field/collisions").Instantiate();
  Object& field = *game.Game().scene.Root().AddChild("");
  field.SetLayer(kActiveAreaLayer);
  field.Add<Collider>()->box = {14, 30};
  AddFlyer(field, kPlayerLayer, "fighters/fighter_1", 0.22f, 3);
  for (int enemy = 0; enemy < kEnemies; ++enemy) {
    AddFlyer(field, kEnemyLayer, "drones/drone_1", 0.6f, 2);
  }
  for (int bullet = 0; bullet < bullets / 2; ++bullet) {
    AddFlyer(field, kPlayerBulletLayer, "shots/bullet_1", 0.12f, 30);
    AddFlyer(field, kEnemyBulletLayer, "enemy_shots/bullet_0", 0.12f, 6);
  }
  game.Step(2);
}

void StepBullets(benchmark::State& state) {
  Simulation game;
  FillField(game, static_cast<int>(state.range(0)));
  while (state.KeepRunning()) {
    game.Step();
  }
}

void DrawBullets(benchmark::State& state) {
  Simulation game;
  FillField(game, static_cast<int>(state.range(0)));
  game.Draw();
  while (state.KeepRunning()) {
    game.Draw();
  }
}

}  // namespace

BENCHMARK(StepBullets)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawBullets)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
