#pragma once

#include <array>

#include "core/snapping.h"
#include "modes/mode_rules.h"
#include "modes/weekly_boss_rules.h"
#include "platform/platform.h"

// The day-of-week bosses: three kinds of campaign boss, each open on two weekdays and on Sunday,
// with four level cards that can each be won once a day.
class WeeklyBoss : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnLoaded() override;
  void OnStart() override;

  void Check_Weekly();
  void Check_WeeklyBossMenu();
  void Select_WeeklyBoss(int week);
  void Select_BossLevel(int level);
  void Close_WeeklyBoss();
  void Load_BossComplete();
  void Check_LevelClear();
  // Loads and marks the fighters that already won the shown kind today.
  void Plane_Check();

  void Play_WeeklyBoss();
  void Save_BossFaild();
  void Save_BossComplete();
  void Save_Plane();

  // The boss has fallen: locks the flown fighter and marks the run as cleared.
  void NoteClear();

  void WeeklyBoss_Result();
  Routine ResultShow();
  void WeeklyBoss_Faild();

  void WeeklyBoss_RePlayAD();
  void WeeklyBoss_RePlay();
  void EffectOff();
  void PlayBtn_Lock();

  void Reset_WeeklyBoss();

  int currentDay = 0;
  int BossWeek = 0;
  int LevelDiff = 0;
  int BossLevel = 10;
  std::array<int, 4> BossLevels{10, 40, 70, 100};
  BossReward reward;
  std::array<int, 4> Num_WeeklyClear{};
  bool OK_WeeklyBossClear = false;
  bool OK_alreadyCheck = false;

  int NUM_weeklyPlane = 0;
  int NUM_weeklyDrone = 0;
  bool OK_planeEquip = false;
  bool OK_droneEquip = false;
  CraftFlags OK_usedPlane{};

  Ref<Image> IMG_planeIcon;
  Ref<Image> IMG_droneIcon;
  Ref<Object> OBJ_selectPlaneIcon;
  Ref<Object> OBJ_selectDroneIcon;
  Ref<Object> OBJ_WeeklyBossSelect;
  Ref<Object> startCover_;
  Ref<SwipeMenu> swipe;

 private:
  // A card has come to the middle of the carousel.
  void CardCentred(int card);

  // "To unlock:" and the stage that opens the card, `gap` between them.
  std::string UnlockText(int card, const std::string& gap) const;
  bool CardUnlocked(int card) const;
  void ShowReadyPanel();

  std::array<Ref<Object>, 3> openMark_;
  std::array<Ref<Label>, 3> dayLine_;
  std::array<Ref<Object>, 4> cardLock_;
  std::array<Ref<Label>, 4> cardLockText_;
  std::array<Ref<Object>, 4> cardWon_;
  std::array<Ref<Object>, 4> cardLost_;
  std::array<Ref<Object>, 4> cardSelected_;
  std::array<Ref<Image>, 4> cardPicture_;
  Ref<Label> TXT_MenuName;
  Ref<Object> OBJ_ReadyMenu;
  Ref<Object> pickerArea_;
  Ref<Object> startGroup_;
  Ref<Object> closedPlate_;
  // The plate's line: the card lost today, or the stage that opens a locked card.
  Ref<Label> closedText_;
  Ref<Object> replayOffer_;
  Ref<Object> OBJ_CompleteMenu;
  Ref<Label> TXT_NeedEnergyWeekly;
  std::array<Ref<Object>, 8> OBJ_Reward;
  std::array<Ref<Label>, 8> rewardAmount_;
  std::array<Ref<Object>, 8> rewardBurst_;
  Ref<Object> Eff_Replay;
  Ref<ScrollView> Scroll_LevelSelectBtn;
};
