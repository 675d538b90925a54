/*
 * Sets up the main scene's shared state in two steps: OnCreate prepares what loading relies on,
 * and OnStart loads the save through the subjects and draws the lobby from it. The subjects reach
 * each other through GM, which this object sets and clears with its own life. The rest tells
 * campaign runs from others and swaps lent craft in and out.
 */
#include "core/game_mnger.h"

#include "core/core_prefs.h"
#include "core/energy.h"
#include "core/launch.h"
#include "core/lobby.h"
#include "core/stage_map.h"
#include "core/tutorial.h"
#include "core/wallet.h"
#include "hangar/hangar_prefs.h"
#include "hangar/roster.h"
#include "hangar/supply_gacha.h"
#include "online/ranking_menu.h"
#include "platform/store/settings.h"
#include "settings/controls.h"
#include "settings/localizing_mnger.h"
#include "settings/options.h"
#include "settings/sound.h"
#include "shop/shop_menus.h"

REGISTER_COMPONENT(GameMnger);

// Set this early because each Subject looks up its component through GM at its first use.
GameMnger::GameMnger() {
  GM = this;
}

GameMnger::~GameMnger() {
  GM = nullptr;
}

void GameMnger::Bind(Binder& bind) {
  BIND(OBJ_Alarm, OBJ_IconBtn, OBJ_AllPlayer, OBJ_DroneGamePlay, OBJ_MainCanvas, OBJ_GamePlayCanvas,
       OBJ_IconGroup, OBJ_IconBarMenu, OBJ_LoadingMenu, Slider_playerHp, Slider_ControlSensitivity);
  BIND(AS_BgmGamePlay, AS_playerExplosion, AS_EnemyExplosion_Big, AS_respwan, AS_playerSkillFire,
       AS_playerShot, AS_playerDamage, AS_enemyDamage, AS_enemyMissileDamage, AS_getCoin, AS_cancel,
       AS_ShieldOff, AS_Rocket, AS_Evolve, AS_click, AS_Unlock, AS_FireGun, AS_etc);
}

void GameMnger::OnCreate() {
  // Comes before the first stored value is read, the ability rank below.
  Store().SetIntegrityKeys(Config().NonEmptyList(kIntegrityKeysSetting));
  Time::SetScale(1);
  const bool vip = Config().Text("application.identifier") ==
                   Config().Text("application.standard_identifier") + ".vip";
  GameVer = vip ? GameVersion::VIP : GameVersion::Free;
  // Energy::Load shows the amount against this cap, so it has to be known before OnStart.
  NUM_energyMax = EnergyCapFor(kAbilityRankPref[4].Get());
}

void GameMnger::OnStart() {
  LocalMng->LoadLanguage();
  controls->Load();
  wallet->Load();
  stageMap->StarCheck();
  NUM_killEnemiesAchieve = kKillEnemiesPref.Count();

  // The equipped pair comes first, since ShowCraft takes it and OBJ_Player is picked by it.
  NUM_currentPlayer = kCurrentPlayerPref.Index(kCraftCount);
  NUM_currentDrone = kCurrentDronePref.Index(kCraftCount);
  OBJ_Player = OBJ_AllPlayer[NUM_currentPlayer];
  lobby->ShowCraft(NUM_currentPlayer, NUM_currentDrone);
  lobby->StartPlyerLobbyTweens();
  roster->Player_GetLevel();
  roster->Drone_GetLevel();
  roster->AlarmCheck_Upgrade();
  lobby->ShowLevel();

  options->ShowHints();
  sound->Load();
  stageMap->ScrollToProgress();
  shopMenus->ShowPurchases();
  rankingMenu->Ranking_Crown();
  energy->Load();
  supplyGacha->SupplyPieceCheck();
  // Starts the tutorial at each launch until its last stage has a record.
  if (kStageRecordPref[Tutorial::kLastStage].Get() == 0) {
    tutorial->Tutorial_Start();
  }
  stageMap->Mission_AllClearCheck();
}

// A new kind of run needs its flag tested here, or it would pass for a campaign run, for example
// at the game over buttons.
bool GameMnger::IsCampaignRun() const {
  return NUM_gameMode == SMission_None && NUM_infinityMode == Infinity_None && !OK_raid &&
         !OK_weeklyBoss && !OK_challengeMode && !OK_testPlay;
}

// Each loan must be returned before the next. With fighter 2 equipped, lending 5 keeps 2 aside;
// lending 6 on top would keep 5, and the equipped one would be forgotten.
void GameMnger::LendCraft(int fighter, int drone) {
  NUM_testPlayer = std::exchange(NUM_currentPlayer, fighter);
  NUM_testDrone = std::exchange(NUM_currentDrone, drone);
  OBJ_Player = OBJ_AllPlayer[NUM_currentPlayer];
}

void GameMnger::ReturnLentCraft() {
  NUM_currentPlayer = NUM_testPlayer;
  NUM_currentDrone = NUM_testDrone;
  // OBJ_Player does not follow the index by itself, so it is picked again after each change.
  OBJ_Player = OBJ_AllPlayer[NUM_currentPlayer];
}
