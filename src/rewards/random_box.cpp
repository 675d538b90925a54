#include "rewards/random_box.h"

REGISTER_COMPONENT(RandomBox);

void RandomBox::Bind(Binder& bind) {
  BIND(OBJ_MainShopAlarm);
}

void RandomBox::Start_RandomBox() {}

void RandomBox::Check_Alarm() {}

void RandomBox::Start_RandomBoxTimer() {}

void RandomBox::Stop_RandomBoxTimer() {}

void RandomBox::Close_RandomBox() {}

void RandomBox::Close_RandomBoxMission() {}

void RandomBox::Start_Spin() {}

void RandomBox::Get_FreeGemAd() {}

void RandomBox::Get_FreeCoinAd() {}

void RandomBox::Get_FreeSupplyPlaneAd() {}

void RandomBox::Get_FreeSupplyDroneAd() {}
