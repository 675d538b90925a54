#include "modes/raid_mnger.h"

REGISTER_COMPONENT(RaidMnger);

void RaidMnger::Bind(Binder&) {}

void RaidMnger::PlayRaid() {}

void RaidMnger::ReturnPlane() {}

void RaidMnger::BossHpCheck() {}

void RaidMnger::Raid_PlaneReset() {}

void RaidMnger::Raid_Reset() {}
