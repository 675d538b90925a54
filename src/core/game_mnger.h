#pragma once

#include <array>
#include <cstdint>

#include "core/game_state.h"
#include "platform/platform.h"

// The back key's lock: a flag that also counts its writes, so that one who set it can tell, before
// letting it go, whether anyone has written it since. The count wraps; a lesson compares it only
// with the count a frame or so before.
class BackLock {
 public:
  BackLock& operator=(bool locked) {
    locked_ = locked;
    ++writes_;
    return *this;
  }
  operator bool() const { return locked_; }  // NOLINT(google-explicit-constructor)
  std::uint8_t Writes() const { return writes_; }

 private:
  bool locked_ = false;
  std::uint8_t writes_ = 0;
};

class AbilityManager;
class AdTrack;
class AdmobAdManager;
class Attendance;
class BackKey;
class Bombs;
class Buff;
class ChallengeMode;
class ChanceUp;
class CloudSaveMnger;
class CoinAdOffer;
class ContinueOffer;
class Controls;
class CraftPicker;
class DailyMission;
class DailyReward;
class Energy;
class EventManager;
class Evolution;
class FreeRewards;
class GameMode;
class GameMode_Infinity;
class GemPacks;
class GrowthPack;
class HangarMenu;
class HeroPacks;
class HpChanges;
class IconBar;
class InApp_Store;
class InfinityRewards;
class LeaderboardManager;
class Lobby;
class LocalizingMnger;
class MedalShop;
class ModeMenus;
class Notices;
class Options;
class PauseMenu;
class Pickups;
class PlayField;
class Player;
class PlayerDroneUpgrade;
class PlayerUpgrade;
class Premium;
class QuestManager;
class RaidMnger;
class RandomBox;
class RankingMenu;
class RewardMenus;
class RewardPanel;
class Roulette_Manager;
class Roster;
class RunEnd;
class RunHud;
class SceneFade;
class Shop;
class ShopMenus;
class SkillInfo;
class SocialMnger;
class Sortie;
class Sound;
class StageMap;
class StagePanel;
class StageResult;
class StageStart;
class StarReward;
class SupplyExchange;
class SupplyGacha;
class Support;
class TimeNetworkChecker;
class TimeReward;
class Tutorial;
class Vibration;
class WeekAttend;
class Wallet;
class WeeklyBoss;

// A component beside the hub, found at its first use. Only a file that uses it includes its header.
template <class T>
class Subject {
 public:
  T* operator->() const;
  operator T*() const { return operator->(); }

 private:
  mutable T* found_ = nullptr;
};

// The hub of the main scene: the state that several subjects share, and the start-up that loads it.
// What is done with that state lives in the subjects, as in GM->wallet->CoinSpend(price).
class GameMnger : public Component {
 public:
  template <class T>
  using ByCraft = std::array<T, kCraftCount>;

  GameMnger();
  ~GameMnger() override;

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnStart() override;

  // A stage or plane stage of the campaign: no mode's run, and no try-out.
  bool IsCampaignRun() const;

  // Flies these for a run, and afterwards the equipped ones again.
  void LendCraft(int fighter, int drone);
  void ReturnLentCraft();

  // core/
  Subject<Wallet> wallet;
  Subject<RewardPanel> rewardPanel;
  Subject<Energy> energy;
  Subject<Lobby> lobby;
  Subject<IconBar> iconBar;
  Subject<BackKey> backKey;
  Subject<Notices> notices;
  Subject<StageMap> stageMap;
  Subject<StagePanel> stagePanel;
  Subject<StageStart> stageStart;
  Subject<Buff> buff;
  Subject<SceneFade> sceneFade;
  Subject<PlayField> playField;
  Subject<RunHud> hud;
  Subject<HpChanges> hpChanges;
  Subject<Bombs> bombs;
  Subject<PauseMenu> pauseMenu;
  Subject<ContinueOffer> continueOffer;
  Subject<RunEnd> runEnd;
  Subject<StageResult> stageResult;
  Subject<CoinAdOffer> coinAd;
  Subject<Tutorial> tutorial;

  // fighter/
  Subject<Sortie> sortie;
  Subject<Pickups> pickups;

  // hangar/
  Subject<Roster> roster;
  Subject<HangarMenu> hangarMenu;
  Subject<PlayerUpgrade> playerUpgrade;
  Subject<PlayerDroneUpgrade> droneUpgrade;
  Subject<Evolution> evolution;
  Subject<SkillInfo> skillInfo;
  Subject<SupplyGacha> supplyGacha;
  Subject<ChanceUp> chanceUp;
  Subject<SupplyExchange> supplyExchange;
  Subject<AbilityManager> abilityManager;

  // modes/
  Subject<ModeMenus> modeMenus;
  Subject<CraftPicker> craftPicker;
  Subject<ChallengeMode> challengeMode;
  Subject<GameMode> gameMode;
  Subject<GameMode_Infinity> infinityMode;
  Subject<InfinityRewards> infinityRewards;
  Subject<RaidMnger> raid;
  Subject<WeeklyBoss> weeklyBoss;

  // rewards/
  Subject<DailyReward> dailyReward;
  Subject<TimeNetworkChecker> timeChecker;
  Subject<RewardMenus> rewardMenus;
  Subject<Attendance> attendance;
  Subject<WeekAttend> weekAttend;
  Subject<TimeReward> timeReward;
  Subject<DailyMission> DM;
  Subject<AdTrack> adTrack;
  Subject<StarReward> starReward;
  Subject<QuestManager> questManager;
  Subject<RandomBox> randomBox;
  Subject<Roulette_Manager> rouletteManager;
  Subject<FreeRewards> freeRewards;
  Subject<EventManager> eventManager;

  // shop/
  Subject<AdmobAdManager> adMnger;
  Subject<Shop> shop;
  Subject<ShopMenus> shopMenus;
  Subject<InApp_Store> store;
  Subject<Premium> premium;
  Subject<HeroPacks> heroPacks;
  Subject<GemPacks> gemPacks;
  Subject<MedalShop> medalShop;
  Subject<GrowthPack> growthPack;

  // online/
  Subject<SocialMnger> social;
  Subject<CloudSaveMnger> cloudSave;
  Subject<LeaderboardManager> leaderboard;
  Subject<RankingMenu> rankingMenu;

  // settings/
  Subject<LocalizingMnger> LocalMng;
  Subject<Sound> sound;
  Subject<Vibration> vibration;
  Subject<Options> options;
  Subject<Controls> controls;
  Subject<Support> support;

  GameVersion GameVer = GameVersion::Free;
  GameState GS = GameState::Lobby;

  // While set, the back key does nothing. It has no owner and no count: the last writer wins.
  BackLock OK_backLock;

  // Which popups are open. The back key closes the first of them, in the order of back_key.cpp.
  bool OK_supplyResult = false;
  bool OK_specialSupplyResult = false;
  bool OK_coinAdPopup = false;
  bool OK_shopPopup = false;
  bool OK_EnergyShop = false;
  bool OK_BuffAdPopup = false;
  bool OK_ShopResultPopup = false;
  bool OK_raidSelectPopup = false;
  bool OK_randomBoxMission = false;
  bool OK_CustomSelectPopup = false;
  bool OK_CustomPopup = false;
  bool OK_LanguageMenu = false;
  bool OK_ConnectErrorPopup = false;
  bool OK_RankingFlagMenu = false;
  bool OK_RankingMenu = false;
  bool OK_ShopPremiumMenu = false;
  bool OK_ShopTimeDeal = false;
  bool OK_ShopHeroMenu = false;
  bool OK_ShopGrowthPackPopup = false;
  bool OK_DailyRewardMenu = false;
  bool OK_ShopSupplySelect = false;
  bool OK_abilityInfoPopup = false;
  bool OK_ScoreInfo = false;
  bool OK_ExitGamePopup = false;
  bool OK_ChristmasAttendPopup = false;
  bool OK_EventMissionPopup = false;
  bool OK_reviewPopup = false;
  bool OK_getPlanePopup = false;

  // Which page a tab shows, and where a menu leads back to.
  bool OK_dronMenu = false;
  bool OK_abilityMenu = false;
  bool OK_fromMission = false;
  bool OK_fromMapSelect = false;

  // The menu to redraw when the coins or gems of its reward have been counted up.
  bool OK_MissionReward = false;
  bool OK_starReward = false;

  // The kind of the next or current run.
  int NUM_gameMode = SMission_None;
  int NUM_infinityMode = Infinity_None;
  int NUM_challenge = Challenge_None;
  bool OK_raid = false;
  bool OK_weeklyBoss = false;
  bool OK_challengeMode = false;
  bool OK_testPlay = false;
  bool OK_testPlayHero = false;

  // The equipped fighter and drone while others are lent.
  int NUM_testPlayer = 0;
  int NUM_testDrone = 0;

  // The chosen stage. NUM_currentLevel_Plane is a plane stage's place among them, from 1, or 0.
  int NUM_currentLevel = 0;
  int NUM_currentLevel_Plane = 0;
  int NUM_currentDifficulty = 0;
  int NUM_needEnergy = 0;

  // The bonus missions' goals in percent: enemies shot down, HP kept, coins collected.
  int bonusMission1 = 0;
  int bonusMission2 = 0;
  int bonusMission3 = 0;

  // The first stage without a record, or the last stage when all have one.
  int NUM_lastClearLevel = 0;
  int NUM_stars = 0;
  int NUM_killEnemiesAchieve = 0;

  // The record below which a stage still pays the currency that was short.
  int Num_RewardDiffLevel = 3;

  // Changed only through Wallet and Energy, which also store them.
  int NUM_coin = 0;
  int NUM_gem = 0;
  int NUM_medal = 0;
  int NUM_keyPlane = 0;
  int NUM_keyDrone = 0;
  int NUM_energy = 0;
  int NUM_energyMax = 100;
  static constexpr int baseKey = 10;

  // The roster: what is equipped, what the hangar shows, and each craft's progress.
  int NUM_currentPlayer = 0;
  int NUM_currentDrone = 0;
  int NUM_tempUiPlayer = 0;
  int NUM_tempUiDrone = 0;
  ByCraft<int> NUM_PlayerGrade{};
  ByCraft<int> NUM_PlayerLevel{};
  ByCraft<int> NUM_AirplanePiece{};
  ByCraft<int> NUM_DroneGrade{};
  ByCraft<int> NUM_DroneLevel{};
  ByCraft<int> NUM_DronePiece{};

  // The passives of the flown fighter's and drone's grades, in percent.
  float NUM_playerAddAtk = 0;
  float NUM_playerAddAtk2 = 0;
  float NUM_playerAddDef = 0;
  float NUM_playerAddDef2 = 0;
  float NUM_droneAddAtk = 0;

  // The run: its fighter, which is also what enemies aim at, and its numbers.
  Ref<Object> OBJ_Player;
  Ref<Player> player;
  Ref<Object> Target;
  Ref<Object> OBJ_tempCurrentLevel;
  float NUM_playerAtk = 0;
  float NUM_playerAtkMissile = 0;
  float NUM_playerExtraAtk = 0;
  float NUM_playerHp = 0;
  float NUM_bombDamage = 0;
  float NUM_MagnetMeter = 2;
  int NUM_bombItem = 0;
  int NUM_BuffAd = 0;
  int NUM_continueUsed = 0;
  bool OK_playerDamage = false;
  bool OK_stageClear = false;
  bool OK_resurrect = false;
  bool OK_usedCooltimeReset = false;
  bool OK_giveUp = false;
  bool OK_FingerMovingLock = false;

  // Enemies counted, gone, and shot down; saws alive; coins to be had, and collected.
  int NUM_allEnemies = 0;
  int NUM_destroyEnemies = 0;
  int NUM_PlayerDestroyEnemies = 0;
  int NUM_sawEnemies = 0;
  int NUM_GetCoinsMission = 0;
  int NUM_earnedCoins = 0;

  // Today's progress of the daily missions.
  int NUM_MissionAttend = 0;
  int NUM_MissionEnemyKill = 0;
  int NUM_MissionSupplyKill = 0;
  int NUM_MissionCoinGet = 0;
  int NUM_MissionUpgrade = 0;
  int NUM_MissionUpgradeDrone = 0;
  int NUM_MissionRoulette = 0;
  int NUM_MissionSpecialSupply = 0;
  int NUM_MissionSupplyOpen = 0;
  int NUM_MissionSupplyOpenDrone = 0;

  // The player's country on the boards, as "UserFlag" holds it: 0 while none was chosen.
  int NUM_flag = 0;

  // The options and the membership.
  int NUM_Language = 0;
  int NUM_bgm = 0;
  int NUM_sfx = 0;
  int NUM_control = 0;
  int NUM_controlFinger = 0;
  int NUM_vibrate = 0;
  bool OK_PremiumMember = false;

  // The scene objects that several subjects use.
  std::array<Ref<Object>, kAlarmCount> OBJ_Alarm;
  std::array<Ref<Object>, kIconBtnCount> OBJ_IconBtn;
  ByCraft<Ref<Object>> OBJ_AllPlayer;
  ByCraft<Ref<Object>> OBJ_DroneGamePlay;
  Ref<Object> OBJ_MainCanvas;
  Ref<Object> OBJ_GamePlayCanvas;
  Ref<Object> OBJ_IconGroup;
  Ref<Object> OBJ_IconBarMenu;
  Ref<Object> OBJ_LoadingMenu;
  Ref<Slider> Slider_playerHp;
  Ref<Slider> Slider_ControlSensitivity;
  Ref<SoundSource> AS_BgmGamePlay;
  Ref<SoundSource> AS_playerExplosion;
  Ref<SoundSource> AS_EnemyExplosion_Big;
  Ref<SoundSource> AS_respwan;
  Ref<SoundSource> AS_playerSkillFire;
  Ref<SoundSource> AS_playerShot;
  Ref<SoundSource> AS_playerDamage;
  Ref<SoundSource> AS_enemyDamage;
  Ref<SoundSource> AS_enemyMissileDamage;
  Ref<SoundSource> AS_getCoin;
  Ref<SoundSource> AS_cancel;
  Ref<SoundSource> AS_ShieldOff;
  Ref<SoundSource> AS_Rocket;
  Ref<SoundSource> AS_Evolve;
  Ref<SoundSource> AS_click;
  Ref<SoundSource> AS_Unlock;
  Ref<SoundSource> AS_FireGun;
  Ref<SoundSource> AS_etc;
};

// The hub of the main scene, for as long as that exists.
inline GameMnger* GM = nullptr;

template <class T>
T* Subject<T>::operator->() const {
  if (found_ == nullptr) {
    found_ = GM->object->Get<T>();
  }
  return found_;
}
