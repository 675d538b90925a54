#include "hangar/roster.h"

REGISTER_COMPONENT(Roster);

void Roster::Bind(Binder&) {}

void Roster::Player_GetLevel() {}

void Roster::Drone_GetLevel() {}

void Roster::AlarmCheck_Upgrade() {}

int Roster::MaxLevelOfFighter(int) const {
  return {};
}

bool Roster::CanUpgradeEquippedFighter() const {
  return {};
}

void Roster::ReportLevelUps() {}

void Roster::OfferEarnedFighter() {}

void Roster::RestoreGrades() {}

void Roster::ReloadCard(bool, int) {}
