#pragma once

#include "hangar/hangar_rules.h"
#include "platform/platform.h"

class CraftCard;

// The buy, level-up and evolve buttons of the fighter panel. Each refusal changes nothing and
// says why; an evolve and its price are stored in the same frame, before its show begins.
class PlayerUpgrade : public Component {
 public:
  void BuyPlayer();
  void Upgrade_Player();
  void Evolve_Player();

  // The first evolve of the first two fighters, for fewer gems.
  void EvolveWithDiscount(int discount);

  void Bind(Binder& bind) override;

  // The fighter that the evolve preview was opened on.
  int Num_CurrentPlane = 0;
};

// The same buttons of the drone panel, on the drone shown.
class PlayerDroneUpgrade : public Component {
 public:
  void BuyDrone();
  void Upgrade_Drone();
  void Evolve_Drone();

  void Bind(Binder& bind) override;
};

// What the three buttons share between the kinds.
namespace craft_upgrade {
void Buy(CraftCard& card);
void LevelUp(CraftCard& card, bool free);
void Evolve(CraftCard& card, int price);
}  // namespace craft_upgrade
