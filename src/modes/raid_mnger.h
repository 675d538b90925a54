#pragma once

#include "platform/platform.h"

// The raid.
class RaidMnger : public Component {
 public:
  void PlayRaid();
  void ReturnPlane();
  void BossHpCheck();

  void Raid_PlaneReset();
  void Raid_Reset();

  // Set by the raid boss when its HP runs out; the size of the cycle's pool.
  bool OK_bossDestroy = false;
  float NUM_bossHp = 27200;

  void Bind(Binder& bind) override;

  Ref<Label> TXT_timer;
  Ref<Slider> bossTimeSlider;
};
