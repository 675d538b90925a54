#pragma once

#include <string>

#include "platform/platform.h"

enum class ContinueChoice { Gem, Ad, Gem2 };

// What was bought, for the in-app event.
enum InAppType : int {
  InAppType_Gem,
  InAppType_SpecialPack,
  InAppType_HeroPack,
  InAppType_BeginnerPack,
  InAppType_Premium,
  InAppType_Premium7X2,
  InAppType_Premium30X2,
  InAppType_GrowthPack,
  InAppType_TimeDeal,
  InAppType_ChristmasPack,
  InAppType_NewYearPack,
  InAppType_FirstBuyReward,
};

// The kinds of the failure and notice report.
enum BugType : int {
  BugType_Text = 2,
  BugType_AdLoadFailed = 3,
  BugType_EvolveError = 4,
  BugType_DeviceTimeChanged = 6,
  BugType_Notice = 7,
};

// Sign-in, achievements and analytics.
class SocialMnger : public Component {
 public:
  void Event_LevelStart();
  void Event_StageComplete();
  void Event_StageFail();
  void Event_Continue(ContinueChoice choice);
  void SetAchievement_enemyKill();

  // A watched rewarded advertisement, by reward code and the network that delivered it.
  void Event_WatchRewardAd(int NUM_Ad, const std::string& AdInfo);
  void Event_BugReport(int bugType, const std::string& Str_bug);
  // A product has been granted.
  void Event_inAppDate(int inAppType);
  // The achievements of fighters and drones owned.
  void SetAchievement_plane();
  void SetAchievement_drone();

  void Bind(Binder& bind) override;
};
