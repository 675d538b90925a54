#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "driver/simulation.h"

// Plays a run as a careful player would. It sees what is on screen (where things are and how fast
// they go) and acts only through one finger, no faster than a finger can move.
class Autopilot {
 public:
  explicit Autopilot(Simulation& simulation) : simulation_(simulation) {}

  // Until the run leaves play or the time is up. Lifts the finger at the end.
  void Fly(double seconds);

  // Whether it is allowed to steer at all; an idle pilot only keeps the finger off the screen.
  bool steers = true;

  // Whether it keeps clear of what could harm it; a fighter that nothing harms only hunts.
  bool dodges = true;

  // Whether it fires the skill whenever its gauge is full and enemies are in view, and drops a
  // bomb when a hit can no longer be dodged. Either is a tap on its button, for which the
  // steering finger is lifted.
  bool usesItems = true;

  // Called before every frame, for tools that change the run itself (an invulnerable fighter).
  std::function<void()> beforeStep;

 private:
  // A circle of `radius` around a box of half size `extent` (zero for a circle).
  struct Threat {
    Vec2 position;
    Vec2 velocity;
    float radius;
    Vec2 extent{0};
  };

  // One decision: where the fighter should be a moment from now.
  Vec2 ChooseTarget(Vec2 fighter, float fighterRadius) const;
  float Danger(Vec2 from, Vec2 to, float fighterRadius) const;
  void Look();
  void Steer(Vec2 fighter, Vec2 target);
  void UseItems(float danger);
  void Press(Button& button);

  Simulation& simulation_;
  std::vector<Threat> threats_;
  struct Prey {
    Vec2 position;
    Vec2 velocity;
  };
  std::vector<Prey> enemies_;
  std::vector<Vec2> pickups_;
  std::map<const Object*, double> strikesSeen_;
  std::optional<Vec2> finger_;
  Vec2 target_{0};
  int framesToDecision_ = 0;
};
