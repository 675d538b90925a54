#include "hangar/evolution.h"

REGISTER_COMPONENT(Evolution);

void Evolution::Bind(Binder&) {}

void Evolution::Close_EvolveInfoMenu() {}

void Evolution::Close_EvolveMenu() {}
