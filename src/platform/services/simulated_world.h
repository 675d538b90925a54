#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/advertising.h"
#include "platform/services/analytics.h"
#include "platform/services/clock.h"

// The services that can be made to fail. Cloud covers saved games, leaderboards and achievements.
enum class Service { Network, Time, Ads, SecondAds, Consent, SignIn, Cloud, Purchases };

// Everything outside the game, for the driver and for tests. It outlives restarts of the game,
// decides what the simulated services answer, and records what the game did to it.
class SimulatedWorld {
 public:
  // An advertisement asked of a network: the primary one or the second.
  struct AdLoad {
    Service network = Service::Ads;
    AdFormat format = AdFormat::Rewarded;
    bool personalised = false;

    bool operator==(const AdLoad&) const = default;
  };

  struct Pulse {
    int milliseconds = 0;
    int amplitude = 0;

    bool operator==(const Pulse&) const = default;
  };

  // These two move the device's clock and the network's together.
  void SetTime(DateTime universal);
  void Advance(double seconds);

  // The names are network, time, ads, ads2, consent, signin, cloud and purchases; any other throws
  // std::runtime_error.
  void SetFailing(std::string_view name, bool fails);
  // A failing network takes everything with it but sign-in, which a device remembers.
  bool IsFailing(Service service) const;

  SimulatedClock clock;
  SimulatedClock networkClock;
  std::string locale = "en_US";
  bool automaticTime = true;

  std::vector<std::string> openedLinks;
  std::vector<Pulse> vibrations;
  std::vector<AnalyticsEvent> events;
  std::optional<bool> analyticsConsent;
  std::vector<AdLoad> adLoads;

 private:
  std::set<Service> failing;
};
