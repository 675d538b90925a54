#include "hangar/ability_manager.h"

REGISTER_COMPONENT(AbilityManager);

void AbilityManager::Bind(Binder&) {}

void AbilityManager::Check_AbilityAlarm() {}

void AbilityManager::Check_AbilityAllBtn() {}

void AbilityManager::Close_AbilityInfo() {}
