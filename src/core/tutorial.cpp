#include "core/tutorial.h"

REGISTER_COMPONENT(Tutorial);

void Tutorial::Bind(Binder&) {}

void Tutorial::Tutorial_Start() {}

void Tutorial::FollowUpVictory() {}
