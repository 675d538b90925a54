#pragma once

#include <array>
#include <vector>

#include "platform/platform.h"

enum MissionIndex : int {
  MissionIndex_Attend,
  MissionIndex_Kill,
  MissionIndex_SupplyKill,
  MissionIndex_CoinGet,
  MissionIndex_Upgrade,
  MissionIndex_UpgradeDrone,
  MissionIndex_Roulette,
  MissionIndex_SpecialSupply,
  MissionIndex_SupplyOpen,
  MissionIndex_SupplyOpenDrone,
  kMissionCount,
};

class GameMnger;

// One daily mission: what it counts, toward which goal, for how many points.
struct MissionKind {
  int GameMnger::*counter;
  const Pref<int>* counterPref;
  const char* donePref;
  int goal;
  int points;
};

// The ten missions of the network day, a track of point rewards that their points fill, and the
// advertisement track. The counters live on the hub and are raised where the counted things
// happen; each writer stores its counter and calls MissionCheck.
class DailyMission : public Component {
 public:
  static constexpr int kPointSlots = 5;
  static constexpr int kAdMilestones = 3;
  static constexpr int kAdTrackLength = 30;

  static const MissionKind& Kind(int mission);
  // The digits of "MissionPoint_Reward", slot 1 first. Slots that the number does not reach stay
  // as they are.
  static void UnpackPointRewards(int packed, std::array<int, kPointSlots>& slots);
  static int PackPointRewards(const std::array<int, kPointSlots>& slots);
  // Whether that many points open the slot: the last needs exactly its points.
  static bool PointsReach(int points, int slot);

  void MissionDoneCheck();
  void MissionCheck();
  void Check_DailyPointReward();
  void MissionReset();
  void ClaimMission(int mission);
  void ClaimButtonCheck();
  void Get_DailyPointReward(int slot);
  void Go_MapFromMission();
  void Go_UpgradePlane();
  void Go_UpgradeDrone();

  // The calendar's claim of the day.
  void CompleteAttendance();

  // Adds a run's coins and kills to today's progress.
  void DailyMissionResultCheck();

  // A rewarded advertisement was watched to its end.
  void CountWatchedAd();
  void Go_AdRewardMenu();
  // While a spin or a shuffle holds the random box, the toast only shows the count.
  void HoldAdToast(bool held);
  void Go_WatchAdRewardInfo();
  void Close_WatchAdRewardInfo();
  void Get_WatchAdReward1();
  void Get_WatchAdReward2();
  void Get_WatchAdReward3();
  void HideAdRewardInfo();

  void Go_DailyMission();

  void Bind(Binder& bind) override;
  void OnStart() override;

  std::array<int, kMissionCount> NUM_MissionDone{};
  int Num_missionPoint = 0;
  std::array<int, kPointSlots> NUM_MissionPointDone{};
  int NUM_MissionPointAlarm = 0;
  int NUM_MissionAlarm = 0;
  Ref<Object> OBJ_AdRewardInfoPopup;

 private:
  Routine Go_AdRewardPopup();
  void DrawAdClaims();
  void OrderRows();
  void CloseWhatIsOpen();
  void AfterAdClaim(int claim);

  Ref<Object> OBJ_DailyMissionMenu;
  Ref<Object> restTimerPlace_;
  Ref<Layout> missionList_;
  std::array<Ref<Object>, kMissionCount> missionRow_;
  std::array<Ref<Slider>, kMissionCount> slider_DailyMissoin;
  std::array<Ref<Label>, kMissionCount> TXT_dailyMissionList;
  std::array<Ref<Button>, kMissionCount> BTN_MissionClaim;
  std::array<Ref<Label>, kMissionCount> TXT_dailyMissionClaimBtn;
  std::array<Ref<Object>, kMissionCount> OBJ_MissionGo;
  Ref<Slider> slider_DailyMissoinPoint;
  Ref<Label> Txt_DailyMissoinPoint;
  std::array<Ref<Button>, kPointSlots> Btn_DailyPointReward;
  std::array<Ref<Object>, kPointSlots> pointClaimable_;
  std::array<Ref<Object>, kPointSlots> pointClaimed_;
  Ref<Object> OBJ_AdRewardPopup;
  Ref<Object> adToastPanel_;
  std::array<Ref<Object>, kAdMilestones> OBJ_AdRewardPopupIcon;
  std::array<Ref<Object>, kAdMilestones> adReached_;
  Ref<Slider> slider_AdRewardPopup;
  Ref<Label> adToastText_;
  Ref<Slider> adTrackBar_;
  Ref<Label> adTrackText_;
  std::array<Ref<Button>, kAdMilestones> adClaim_;
  std::array<Ref<Object>, kAdMilestones> adClaimed_;
};
