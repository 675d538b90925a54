/*
 * Asks the update service at start whether a version is available and, if so, requests its
 * installation.
 */
#include "online/in_app_update_manager.h"

#include "platform/services/services.h"

REGISTER_COMPONENT(InAppUpdateManager);

void InAppUpdateManager::OnStart() {
  Outside().update->Check([](UpdateAvailability availability) {
    if (availability == UpdateAvailability::Available) {
      Outside().update->Install({});
    }
  });
}
