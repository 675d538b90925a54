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

  void Bind(Binder& bind) override;

  Ref<Label> TXT_timer;
  Ref<Slider> bossTimeSlider;
};
