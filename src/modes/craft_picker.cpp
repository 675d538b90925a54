#include "modes/craft_picker.h"

REGISTER_COMPONENT(CraftPicker);

void CraftPicker::Bind(Binder&) {}

void CraftPicker::Close_SelectMenu() {}
