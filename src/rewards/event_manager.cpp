#include "rewards/event_manager.h"

REGISTER_COMPONENT(EventManager);

void EventManager::Bind(Binder&) {}

void EventManager::Check_HalloweenPumpkin() {}

void EventManager::CountKills(int) {}

void EventManager::Close_EventMission() {}

void EventManager::Close_ChristmasAttend() {}

void EventManager::Start_Eevent() {}

void EventManager::DailyStep() {}
