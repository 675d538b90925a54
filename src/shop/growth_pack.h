#pragma once

#include <array>

#include "platform/platform.h"

// The growth pack: a pass that, once owned, pays gems at each of a series of stage milestones,
// claimed in order. Without it, reached milestones only show a lock message, and a badge invites
// the player to open the pack.
class GrowthPack : public Component {
 public:
  static constexpr int kMilestones = 12;
  static constexpr int kCurrentMilestones = 9;
  static constexpr std::array<int, kMilestones> RewardLevel = {5,  10, 15, 20, 30, 40,
                                                               50, 60, 70, 80, 90, 100};
  // The current pass's nine amounts, 4500 in all; the older pass pays 500 at each further stage.
  static constexpr std::array<int, kMilestones> kMilestoneGems = {100, 200, 300, 400, 500, 600,
                                                                  700, 800, 900, 500, 500, 500};
  enum Owned : int { Owned_None, Owned_Twelve, Owned_Nine };
  enum AlarmState : int { Alarm_Armed, Alarm_Quiet, Alarm_Shown };

  static bool Reached(int milestone);

  void Start_GrowthPack();
  void Check_GrowthPack();
  void Check_OnGrowthPack();
  void Go_ShopGrowthPack();
  void Close_ShopGrowthPack();
  void Buy_GrowthPack();
  void Buy_GrowthPack2();
  void Restore_GrowthPack();
  void Get_GrowthGem(int gem);
  void Close_GrowthPackAlarm();

  // A stage has been cleared on Easy for the first time, which may be a milestone.
  void NoteFirstClear(int stage);
  void HideMenu();

  void Bind(Binder& bind) override;

  bool OK_GrowthPack = false;
  int Reward_GrowthPack = 0;

 private:
  void Delay_BuyGrowthPack();
  void Dealy_Effect();
  void ShowOwned();

  Ref<Object> OBJ_GrowthPackMenu;
  Ref<Object> OBJ_GrowthPackInfo;
  Ref<Object> OBJ_BuyGrowthPack;
  Ref<Object> growthOwned_;
  Ref<Object> OBJ_GrowthPackAlarm;
  Ref<Object> Eff_getGrowthPack;
  Ref<Label> totalGems_;
  std::array<Ref<Button>, kMilestones> BTN_Collect;
};
