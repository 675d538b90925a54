/*
 * Builds the set of services the game talks to and passes their answers on. The constructor makes
 * the parts that both kinds share, and Real or Simulated then adds the clock, network time, device
 * and analytics, which are null until then. Many back ends get the context by reference, and the
 * per-frame and scene calls work on that context alone.
 */
#include "platform/services/services.h"

#include <algorithm>

#include "platform/services/back_ends/analytics_log.h"
#include "platform/services/back_ends/https_time.h"
#include "platform/services/back_ends/local_profile.h"
#include "platform/services/back_ends/simulated.h"
#include "platform/services/back_ends/stand_ins.h"
#include "platform/services/back_ends/system_device.h"

Services::Services(const Settings& settings, const std::filesystem::path& dataFolder)
    : context(std::make_unique<ServiceContext>()) {
  // One object answers for all four interfaces; the pointers share it, and it goes with the last
  // of them.
  const auto profile = std::make_shared<LocalProfile>(*context, dataFolder / "profile.sqlite",
                                                      settings.Text("profile.display_name"));
  signIn = profile;
  savedGames = profile;
  leaderboards = profile;
  achievements = profile;
  ads = MakeStandInAdNetwork(*context, Service::Ads);
  secondAds = MakeStandInAdNetwork(*context, Service::SecondAds);
  consent = MakeStandInConsent(*context, settings);
  purchases = MakeStandInPurchases(*context, settings);
  update = MakeStandInUpdate(*context, settings);
}

// Stands here because the header only declares ServiceContext, and deleting it needs the whole
// type.
Services::~Services() = default;

std::unique_ptr<Services> Services::Real(const Settings& settings,
                                         const std::filesystem::path& dataFolder) {
  auto services = std::make_unique<Services>(settings, dataFolder);
  services->clock = std::make_unique<SystemClock>();
  services->networkTime = MakeHttpsTime(*services->context, settings);
  services->device = MakeSystemDevice(*services->context, settings);
  // Analytics is handed the clock made above, so the clock has to exist first. A negative limit
  // counts as 0.
  services->analytics = std::make_unique<AnalyticsLog>(
      dataFolder / "analytics.jsonl", std::max(0, settings.Int("analytics.max_bytes")),
      *services->clock);
  return services;
}

std::unique_ptr<Services> Services::Simulated(const Settings& settings,
                                              const std::filesystem::path& dataFolder,
                                              SimulatedWorld& world) {
  auto services = std::make_unique<Services>(settings, dataFolder);
  services->context->world = &world;
  services->clock = MakeSimulatedClock(world);
  services->networkTime = MakeSimulatedTime(*services->context, world);
  services->device = MakeSimulatedDevice(world, settings);
  services->analytics = MakeSimulatedAnalytics(world);
  return services;
}

void Services::DeliverAnswers() {
  for (const auto& work : context->eachFrame) {
    work();
  }
  context->answers.Deliver();
}

// The per-frame work stays registered and goes on after a drop.
void Services::DropAnswers() {
  context->answers.Drop();
  context->openScreen.reset();
}

// An open screen belongs to the presenter that shows it, so each change forgets it; queued answers
// stay.
void Services::SetPresenter(StandInPresenter* presenter) {
  context->presenter = presenter;
  context->openScreen.reset();
}
