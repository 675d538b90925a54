#pragma once

#include <vector>

#include "platform/platform.h"

// A small repeating gun on the drones that some ultimates launch (`PlayerSkill02` and
// `PlayerSkill06` in skill_objects.h).
class PlayerDronFire : public Component {
 public:
  Template OBJ_bullet;
  float NUM_beginningTime = 1;
  float NUM_fireTime = 0.05f;
  std::vector<Ref<Object>> POS_firePosition;
  Ref<SoundSource> AS;

  void DronFireStart();
  void DronFireStop();
  void Fire();
  void Fire2();

  void Bind(Binder& bind) override;
};
