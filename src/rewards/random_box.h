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
  void Lock_AdButton();
  void Go_RandomBox();

  void Bind(Binder& bind) override;

  Ref<Object> OBJ_MainShopAlarm;
  int maxWatchAd = 5;
};
