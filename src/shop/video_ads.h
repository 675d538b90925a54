#pragma once

#include <string>

#include "platform/platform.h"

// The second network, asked for a rewarded advertisement when the first has none ready.
class VideoAds_RewardedAdsButton : public Component {
 public:
  void LoadAd();
  void ShowAd();
  // Pays the reward, a moment after the advertisement has been watched.
  void Dealy();

  void OnCreate() override;

  std::string _adUnitId;
  std::string _adUnitId_VIP;
};

// Starts the second network with the player's consent.
class VideoAds_AdsInitializer : public Component {
 public:
  void InitializeAds();
  void AdLoad();

  std::string _androidGameId;
  std::string _androidGameId_VIP;
  std::string _iOSGameId;
  bool _testMode = false;
  std::string _gameId;

  void OnCreate() override;
};
