#include "rewards/random_box.h"

REGISTER_COMPONENT(RandomBox);

void RandomBox::Bind(Binder& bind) {
  BIND(OBJ_MainShopAlarm);
  OPERATIONS(&RandomBox::Go_RandomBox);
}

void RandomBox::Start_RandomBox() {}

void RandomBox::Check_Alarm() {}

void RandomBox::Start_RandomBoxTimer() {}

void RandomBox::Stop_RandomBoxTimer() {}

void RandomBox::Close_RandomBox() {}

void RandomBox::Close_RandomBoxMission() {}

void RandomBox::Lock_AdButton() {}

void RandomBox::Go_RandomBox() {}
