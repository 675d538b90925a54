/*
 * Builds a clock, a network time, a device and an analytics sink over one SimulatedWorld. They
 * hold a reference to the world and read it at each call, so a change to it shows at once, and
 * what the game does through them is written back into it. The world must outlive them all.
 */
#include "platform/services/back_ends/simulated.h"

namespace {

class WorldClock final : public Clock {
 public:
  explicit WorldClock(SimulatedWorld& world) : world(world) {}

  DateTime UtcNow() const override { return world.clock.UtcNow(); }
  TimeZone Zone() const override { return world.clock.Zone(); }

 private:
  SimulatedWorld& world;
};

class SimulatedTime final : public NetworkTime {
 public:
  SimulatedTime(ServiceContext& context, SimulatedWorld& world) : context(context), world(world) {}

  void Fetch(std::function<void(std::optional<DateTime>)> answer) override {
    // Both the time and the failure are settled at the call, so the answer tells the moment of the
    // request even if the clock moves before it is delivered. It reads networkClock, not the
    // device's clock, so the two can disagree.
    const std::optional time = world.networkClock.UtcNow();
    context.answers.Post(std::move(answer), world.IsFailing(Service::Time) ? std::nullopt : time);
  }

 private:
  ServiceContext& context;
  SimulatedWorld& world;
};

class SimulatedDevice final : public Device {
 public:
  SimulatedDevice(SimulatedWorld& world, const Settings& settings)
      : world(world),
        apiLevel(settings.Int("device.api_level")),
        pcEdition(settings.Flag("application.pc_edition")) {}

  std::string Locale() const override { return world.locale; }
  std::string Model() const override { return "Simulated device"; }
  std::string System() const override { return "Simulated system"; }
  int ApiLevel() const override { return apiLevel; }
  bool IsPcEdition() const override { return pcEdition; }
  bool IsNetworkReachable() const override { return !world.IsFailing(Service::Network); }
  bool IsTimeAutomatic() const override { return world.automaticTime; }

  void Vibrate(int milliseconds, int amplitude) override {
    world.vibrations.push_back({milliseconds, amplitude});
  }

  void VibratePattern(const std::vector<int>& milliseconds) override {
    // Even entries are pauses and odd ones pulses, so {0, 50, 100, 80} records pulses of 50 and
    // 80. The pauses leave no record.
    for (std::size_t step = 1; step < milliseconds.size(); step += 2) {
      Vibrate(milliseconds[step], kDefaultAmplitude);
    }
  }

  bool OpenUrl(const std::string& url) override {
    // A refused link is not recorded.
    if (!IsOutsideLink(url)) {
      return false;
    }
    world.openedLinks.push_back(url);
    return true;
  }

 private:
  SimulatedWorld& world;
  int apiLevel;
  bool pcEdition;
};

class SimulatedAnalytics final : public Analytics {
 public:
  explicit SimulatedAnalytics(SimulatedWorld& world) : world(world) {}

  void Send(const AnalyticsEvent& event) override { world.events.push_back(event); }
  void SetConsent(bool granted) override { world.analyticsConsent = granted; }

 private:
  SimulatedWorld& world;
};

}  // namespace

std::unique_ptr<Clock> MakeSimulatedClock(SimulatedWorld& world) {
  return std::make_unique<WorldClock>(world);
}

std::unique_ptr<NetworkTime> MakeSimulatedTime(ServiceContext& context, SimulatedWorld& world) {
  return std::make_unique<SimulatedTime>(context, world);
}

std::unique_ptr<Device> MakeSimulatedDevice(SimulatedWorld& world, const Settings& settings) {
  return std::make_unique<SimulatedDevice>(world, settings);
}

std::unique_ptr<Analytics> MakeSimulatedAnalytics(SimulatedWorld& world) {
  return std::make_unique<SimulatedAnalytics>(world);
}
