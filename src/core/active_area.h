#pragma once

#include "platform/platform.h"

// The visible play field. Enemies can be hit once inside it; enemies and saws that leave it are
// counted as gone, which may clear the stage; anything else that leaves returns to its pool.
class ActiveArea : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  static void EnemyLeft(Object& leaving);
  static void SawLeft(Object& leaving);
};
