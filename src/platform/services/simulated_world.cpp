/*
 * Moves the simulated clocks together and tracks by name which services fail. Only direct failures
 * are stored; what a failing network brings down is worked out on each query, so once the network
 * recovers, services that were failed by name still fail.
 */
#include "platform/services/simulated_world.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace {

constexpr std::pair<std::string_view, Service> kServiceNames[] = {
    {"network", Service::Network}, {"time", Service::Time},           {"ads", Service::Ads},
    {"ads2", Service::SecondAds},  {"consent", Service::Consent},     {"signin", Service::SignIn},
    {"cloud", Service::Cloud},     {"purchases", Service::Purchases},
};

Service ServiceNamed(std::string_view name) {
  for (const auto& [known, service] : kServiceNames) {
    if (known == name) {
      return service;
    }
  }
  throw std::runtime_error(fmt::format("There is no service \"{}\".", name));
}

}  // namespace

void SimulatedWorld::SetTime(DateTime universal) {
  clock.Set(universal);
  networkClock.Set(universal);
}

void SimulatedWorld::Advance(double seconds) {
  clock.Advance(seconds);
  networkClock.Advance(seconds);
}

void SimulatedWorld::SetFailing(std::string_view name, bool fails) {
  if (fails) {
    // An unknown name throws before the set changes.
    failing.insert(ServiceNamed(name));
  } else {
    failing.erase(ServiceNamed(name));
  }
}

bool SimulatedWorld::IsFailing(Service service) const {
  // With only Network in the set, Ads fails and SignIn does not; SignIn fails only when named
  // itself.
  return failing.contains(service) ||
         (service != Service::SignIn && failing.contains(Service::Network));
}
