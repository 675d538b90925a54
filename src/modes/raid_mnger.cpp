#include "modes/raid_mnger.h"

REGISTER_COMPONENT(RaidMnger);

void RaidMnger::Bind(Binder&) {}

void RaidMnger::PlayRaid() {}

void RaidMnger::ReturnPlane() {}

void RaidMnger::BossHpCheck() {}
