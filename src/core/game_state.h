#pragma once

// Which lobby tab, menu or phase of a run is in front.
enum class GameState {
  Lobby,
  Exit,
  UpgradeMenu,
  UpgradeMenu_Map,
  UpgradeMenu_Mode,
  UpgradeMenu_Weekly,
  DronUpgradeMenu,
  EvolveInfoMenu,
  EvolveMenu,
  MapMenu,
  MapSelectMenu,
  RaidMenu,
  StarRewardMenu,
  UnlockPlaneMenu,
  OptionMenu,
  AccountMenu,
  ShopMenu,
  MedalShop,
  MedalShop_sMission,
  MedalShop_Weekly,
  DailyMissionMenu,
  WeekAttend,
  TimeReward,
  QuestMenu,
  AbilityMenu,
  ChallengeMenu,
  ChallengeMapselect,
  SpecialMission,
  SpecialMissionSelect,
  WeeklyBoss,
  WeeklyBossSelect,
  InfinityMenu,
  InfinityResult,
  RandomBoxMenu,
  YoutubeMenu,
  Gameplay,
  Continue,
  Gameover,
  StageClear,
  Pause,
};

enum class GameVersion { Free, VIP };

// The enumerations below are plain, because their values are stored, counted with and used as
// indexes.

enum Difficulty : int { Difficulty_Easy, Difficulty_Normal, Difficulty_Hard, Difficulty_Challenge };
enum Grade : int { GradeD, GradeC, GradeB, GradeA, GradeS, GradeSS, GradeSSS };
enum SpecialMission : int {
  SMission_None,
  SMission_Mode1,
  SMission_Mode2,
  SMission_Mode3,
  SMission_Mode4
};
enum InfinityMode : int { Infinity_None, Infinity_Bomb, Infinity_Roket };
enum ChallengeNumber : int { Challenge_None, Challenge1, Challenge2, Challenge3 };
enum BuffKind : int { Buff_None, Buff_ATK, Buff_HP, Buff_Bomb };
enum SoundSetting : int { Sound_On, Sound_Muted };
enum ControlSide : int { ControlSide_Left, ControlSide_Right };
enum MoveMode : int { MoveMode_FreeMove, MoveMode_FingerMove };
enum VibrateLevel : int { Vibrate_Off, Vibrate_Level1, Vibrate_Level2 };

// The badges, by their place in OBJ_Alarm.
enum Alarm : int {
  Alarm_Upgrade,
  Alarm_UpgradePlane,
  Alarm_UpgradeDrone,
  Alarm_UpgradeHint,
  Alarm_UpgradeTab,
  Alarm_DailyMission,
  Alarm_QuestTab,
  Alarm_RandomBox,
  Alarm_Option,
  Alarm_Account,
  Alarm_Challenge,
  Alarm_SpecialMission,
  Alarm_Raid,
  Alarm_Quest,
  Alarm_Ability,
  Alarm_Premium,
  Alarm_TimeReward,
  Alarm_WeeklyBoss,
  Alarm_Youtube,
  Alarm_MedalShop,
  kAlarmCount,
};

// The bottom bar's buttons, by their place in OBJ_IconBtn.
enum IconBtn : int {
  IconBtn_Shop,
  IconBtn_Upgrade,
  IconBtn_Lobby,
  IconBtn_Quest,
  IconBtn_DailyMission,
  IconBtn_Highlight,
  IconBtn_Back,
  IconBtn_MapBack,
  IconBtn_MedalShopShortcut,
  kIconBtnCount,
};

// There are as many drones as fighters. Code counts them from 0; saves and pictures from 1.
inline constexpr int kCraftCount = 8;
inline constexpr int kStageCount = 140;
inline constexpr int kPlaneStageCount = 40;
