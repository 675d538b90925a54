/*
 * Passes on the device's answer about automatic time without changing it.
 */
#include "rewards/time_network_checker.h"

#include "platform/services/services.h"

REGISTER_COMPONENT(TimeNetworkChecker);

bool TimeNetworkChecker::CheckAutoTime() const {
  return Outside().device->IsTimeAutomatic();
}
