#include "fighter/sortie.h"

REGISTER_COMPONENT(Sortie);

void Sortie::Bind(Binder&) {}

void Sortie::Prepare() {}

void Sortie::Launch() {}

void Sortie::Engage(bool) {}

void Sortie::ResumeSteering() {}

void Sortie::Revive() {}

void Sortie::CeaseFire() {}

void Sortie::FlyAway() {}

void Sortie::Withdraw() {}
