#pragma once

#include "platform/platform.h"

// The hero packs.
class HeroPacks : public Component {
 public:
  void Go_ShopHero();
  void Close_ShopHero();
  void Start_HeroPackTime();

  void Bind(Binder& bind) override;
};
