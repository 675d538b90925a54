#pragma once

#include "platform/platform.h"

enum AdRewardCode : int {
  AdReward_RandomBox,
  AdReward_Continue,
  AdReward_CoinX2Popup,
  AdReward_Energy,
  AdReward_ChallengeReplay,
  AdReward_Buff = 11,
  AdReward_CoinX2,
};

// The advertisements.
class AdmobAdManager : public Component {
 public:
  void ShowRewardedAd(AdRewardCode code);
  void Check_AdRemove();

  // Show and hide the exit popup, with or without its banner.
  void ShowBanner_Exit();

  void HideBanner_Exit();

  void Bind(Binder& bind) override;
};
