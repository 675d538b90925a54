#pragma once

#include "platform/platform.h"

// The raid.
class RaidMnger : public Component {
 public:
  void PlayRaid();
  void ReturnPlane();
  void BossHpCheck();

  void Bind(Binder& bind) override;
};
