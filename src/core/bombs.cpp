#include "core/bombs.h"

REGISTER_COMPONENT(Bombs);

void Bombs::Bind(Binder& bind) {
  OPERATIONS(&Bombs::Skill_Bomb01, &Bombs::Skill_Powup01);
}

void Bombs::Skill_Bomb01() {}

void Bombs::Skill_Powup01() {}

void Bombs::ItemReset() {}

void Bombs::Tutorial_Bomb() {}

void Bombs::StopShows() {}
