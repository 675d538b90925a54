#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hangar/hangar_rules.h"
#include "platform/platform.h"

struct AnalyticsEvent;

enum class ContinueChoice { Gem, Ad, Gem2 };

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
  InAppType_FirstBuyReward
};

enum BugType : int {
  BugType_Text = 2,
  BugType_AdLoadFailed = 3,
  BugType_EvolveError = 4,
  BugType_DeviceTimeChanged = 6,
  BugType_Notice = 7
};

// The one way to the services outside the game: the games service's sign-in, with the ranking
// header it fills, the achievements, and the analytics events.
class SocialMnger : public Component {
 public:
  // Kept across reloads of the main scene, as a restore does one; false at each launch.
  static inline bool OK_Login = false;
  static void ResetForLaunch() { OK_Login = false; }

  void Bind(Binder& bind) override;
  void OnStart() override;

  void ProcessAuthentication(bool succeeded);
  void Login_GooglePlay();

  // Writes the player's name and world-ranking points into the lobby's ranking header.
  void ShowRankingHeader();

  void SetAchievement(const std::string& Achieve_Id);
  void SetAchievement_Tutorial();
  void SetAchievement_plane();
  void SetAchievement_drone();
  void SetAchievement_enemyKill();
  void LbScoreCheck() {}

  void Event_LevelStart();
  void Event_StageComplete();
  void Event_StageFail();
  void Event_Continue(ContinueChoice Choice);
  void Event_WatchRewardAd(int NUM_Ad, const std::string& AdInfo);
  void Event_AdRewardBox(int Reward);
  void Event_PlaneLevelUp(int PlaneNum, int currentLevel);
  void Event_DroneLevelUp(int DroneNum, std::int64_t currentLevel);
  void Event_SupplyBoxOpen(int Num_SupplyType);
  void Event_Attend(int Num_attend);
  void Event_QuestComplete(int NUM_quest);
  void Event_BannerClick();
  void Event_ReviewStar(float star);
  void Event_inAppDate(int inAppType);
  // A failed advertisement is named by the reward code of the advertisement layer
  // (`AdmobAdManager::Num_ad`), not by a text.
  void Event_BugReport(int bugType, const std::string& Str_bug);

  // The header's two lines: the name, and the label before the points.
  std::vector<Ref<Label>> TXT_Ranking;
  std::string STR_Rank;

 private:
  void Send(const AnalyticsEvent& event);
};

// The games service's identifiers of the achievements, by their role.
std::string AchievementIdentifier(std::string_view role);

// The kill achievements that a lifetime count earns: the highest of the large ones, and the first.
std::vector<std::string_view> KillAchievementRoles(int kills);
