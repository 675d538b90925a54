#pragma once

#include "platform/platform.h"

// The hero packs.
class HeroPacks : public Component {
 public:
  void Go_ShopHero();
  void Close_ShopHero();
  void Start_HeroPackTime();

  void Stop_HeroPackTime();
  void Check_HeroPackIcon();

  void Bind(Binder& bind) override;
};
