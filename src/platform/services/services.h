#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/advertising.h"
#include "platform/services/analytics.h"
#include "platform/services/app_store.h"
#include "platform/services/clock.h"
#include "platform/services/device.h"
#include "platform/services/network_time.h"
#include "platform/services/profile.h"

class Settings;
class SimulatedWorld;
class StandInPresenter;
struct ServiceContext;

// Everything outside the game that it talks to. Every answer is a callback that runs inside
// DeliverAnswers, on the main thread, on a later frame than its request: at the earliest in the
// second DeliverAnswers after it, wherever in the frame it was made. A callback may be empty.
class Services {
 public:
  static std::unique_ptr<Services> Real(const Settings& settings,
                                        const std::filesystem::path& dataFolder);
  // Touches neither the network nor the hardware. The world must outlive the services.
  static std::unique_ptr<Services> Simulated(const Settings& settings,
                                             const std::filesystem::path& dataFolder,
                                             SimulatedWorld& world);

  // Makes the services that both kinds share; Real and Simulated add the rest.
  Services(const Settings& settings, const std::filesystem::path& dataFolder);
  ~Services();

  // Called once a frame.
  void DeliverAnswers();
  // For a change of scene: nothing that was asked so far is answered.
  void DropAnswers();
  // The presenter passes null before it goes. Without one, whatever needs a screen fails.
  void SetPresenter(StandInPresenter* presenter);

 private:
  // First, so that it outlives the services that refer to it.
  std::unique_ptr<ServiceContext> context;

 public:
  std::unique_ptr<Clock> clock;
  std::unique_ptr<NetworkTime> networkTime;
  std::unique_ptr<Device> device;
  std::shared_ptr<SignIn> signIn;
  std::shared_ptr<SavedGames> savedGames;
  std::shared_ptr<Leaderboards> leaderboards;
  std::shared_ptr<Achievements> achievements;
  std::unique_ptr<AdNetwork> ads;
  std::unique_ptr<AdNetwork> secondAds;
  std::unique_ptr<Consent> consent;
  std::unique_ptr<Purchases> purchases;
  std::unique_ptr<AppUpdate> update;
  std::unique_ptr<Analytics> analytics;
};
