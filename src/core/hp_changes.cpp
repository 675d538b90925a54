#include "core/hp_changes.h"

REGISTER_COMPONENT(HpChanges);

void HpChanges::Bind(Binder&) {}

void HpChanges::Item_Hp() {}
