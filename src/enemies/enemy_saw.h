#pragma once

#include "platform/platform.h"

// A saw: an obstacle on layer "Enemy(Saw)" that kills the fighter on contact. The normal gun
// passes through it; only fire during the fighter's ultimate or a skill shot destroys it. Saws
// are counted apart from enemies and hold back the stage clear while any is alive.
class EnemySaw_Hit : public Component {
 public:
  // Set once the saw is destroyed or removed; the play area sets it too.
  bool OK_destroyed = false;
  float enemyHp = 20;
  Ref<Image> RD;
  Ref<Slider> hpSlider;
  Template Eff_destroy;

  void StageClearCheck();
  void HitColorChange();
  void HitColorOriginal();

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void SawDestroy();
};
