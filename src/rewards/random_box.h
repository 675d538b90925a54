#pragma once

#include "platform/platform.h"

// The random box.
class RandomBox : public Component {
 public:
  void Start_RandomBox();
  void Check_Alarm();
  void Start_RandomBoxTimer();
  void Stop_RandomBoxTimer();
  void Close_RandomBox();
  void Close_RandomBoxMission();

  // The rewards of the advertisements: a spin of the wheel, and the shop's four free rewards.
  void Start_Spin();
  void Get_FreeGemAd();
  void Get_FreeCoinAd();
  void Get_FreeSupplyPlaneAd();
  void Get_FreeSupplyDroneAd();

  void Bind(Binder& bind) override;

  Ref<Object> OBJ_MainShopAlarm;
};
