/*
 * Keeps the dropdown for graphics quality and its stored preference in step.
 */
#include "settings/settings_menu.h"

#include "settings/settings_prefs.h"

REGISTER_COMPONENT(SettingsMenu);

void SettingsMenu::Bind(Binder& bind) {
  BIND(resolutionDropdown);
  OPERATIONS(&SettingsMenu::Select_Quality);
}

void SettingsMenu::OnStart() {
  // The field's initial 1 is handed over before the stored value replaces it.
  qualityIndex = kQualityLevelPref.Get(qualityIndex);
  resolutionDropdown->SetValue(qualityIndex);
}

void SettingsMenu::Select_Quality() {
  qualityIndex = resolutionDropdown->Value();
  kQualityLevelPref.Set(qualityIndex);
}
