#pragma once

#include "platform/platform.h"

// The moving head of an aiming line: it runs toward EndPosition ever more slowly, never past it,
// drawing its trail behind it.
class BulletLaserLine : public Component {
 public:
  Vec3 EndPosition{0};

  void OnUpdate() override;
};
