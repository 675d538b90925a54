/*
 * Starts a run of any mode and carries it from the menu to the moment the player takes control.
 * The GameStart entry points set the marks, level and difficulty that describe the run, then reach
 * Begin, which restarts the GameStart2 routine. Those marks must be in place by then, since the
 * stage's template, title, background and music are all chosen from them. While the screen closes,
 * MakeStageAhead builds the stage in small slices, and PlaceStage takes over the result. Abort
 * stops both routines and drops what was built.
 */
#include "core/stage_start.h"

#include <chrono>

#include "core/back_key.h"
#include "core/bg_manager.h"
#include "core/bombs.h"
#include "core/buff.h"
#include "core/coin_ad_offer.h"
#include "core/core_prefs.h"
#include "core/energy.h"
#include "core/game_mnger.h"
#include "core/icon_bar.h"
#include "core/level_select.h"
#include "core/lobby.h"
#include "core/run_hud.h"
#include "core/scene_fade.h"
#include "core/stage_panel.h"
#include "core/wallet.h"
#include "enemies/enemy_move.h"
#include "fighter/sortie.h"
#include "hangar/hangar_prefs.h"
#include "modes/challenge_mode.h"
#include "modes/game_mode.h"
#include "modes/mode_prefs.h"
#include "modes/raid_mnger.h"
#include "modes/weekly_boss.h"
#include "online/social_mnger.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_costs.h"
#include "rewards/event_manager.h"
#include "rewards/quest_manager.h"
#include "rewards/random_box.h"
#include "settings/localizing_mnger.h"
#include "settings/sound.h"
#include "shop/growth_pack.h"
#include "shop/hero_packs.h"

REGISTER_COMPONENT(StageStart);

namespace {

// GameStart2 enters Gameplay before its first wait, so a second press during the transition is
// ignored by the entry points that ask this.
bool IsRunOn() {
  return GM->GS == GameState::Gameplay;
}

// Used both for making the stage ahead and for placing it, so both must see the same marks. Level
// 7 gives "Stage_007", or "StagePlane_007" for a plane stage; mode 3 gives "Stage(Mode)_03".
std::string StageTemplateName() {
  if (GM->NUM_gameMode != SMission_None) {
    return fmt::format("Stage(Mode)_{:02}", GM->NUM_gameMode);
  }
  if (GM->OK_weeklyBoss) {
    return fmt::format("StageBoss_{:03}", GM->NUM_currentLevel);
  }
  if (GM->OK_raid) {
    return "StageRaid";
  }
  if (GM->NUM_infinityMode != Infinity_None) {
    return GM->NUM_infinityMode == Infinity_Roket ? "StageMode_Roket" : "StageMode_Bomb";
  }
  return fmt::format("{}_{:03}", GM->NUM_currentLevel_Plane != 0 ? "StagePlane" : "Stage",
                     GM->NUM_currentLevel);
}

std::string RunTitle() {
  const LocalizingMnger& texts = *GM->LocalMng;
  // Asked first, because a try-out runs on stage 1 with no mode mark and would otherwise be titled
  // as that stage.
  if (GM->OK_testPlay) {
    return texts.STR_upgrade[6];
  }
  if (GM->OK_raid) {
    return texts.STR_raid[5];
  }
  if (GM->NUM_gameMode != SMission_None) {
    return texts.STR_sMissionName[GM->NUM_gameMode - 1];
  }
  if (GM->OK_weeklyBoss) {
    return fmt::format("{}<size=130>\n{} {}</size>", texts.STR_weeklyBoss[0], texts.STR_gameMenu[0],
                       GM->NUM_currentLevel);
  }
  if (GM->NUM_infinityMode != Infinity_None) {
    return texts.STR_infinity[GM->NUM_infinityMode];
  }
  std::string title = fmt::format("{} {} ", texts.STR_gameMenu[0], GM->NUM_currentLevel);
  if (GM->NUM_currentLevel_Plane != 0) {
    title += fmt::format("<size=130>\n({})</size>",
                         texts.STR_playerName[GM->stagePanel->stage->NUM_rewardAirplane - 1]);
  }
  return title;
}

void PayForEndlessRun() {
  const Pref<int>& runs =
      GM->NUM_infinityMode == Infinity_Bomb ? kInfinityBombPlayPref : kInfinityRoketPlayPref;
  // The price depends on the runs counted so far, so it is worked out before this run is added.
  if (const int price = EndlessRunPrice(runs.Count()); price > 0) {
    GM->wallet->GemSpend(price);
  }
  runs.Add(1);
}

// A mode's menu may leave its mark behind, and the next run would load that mode's stage.
void ClearModeMarks() {
  GM->NUM_gameMode = SMission_None;
  GM->NUM_infinityMode = Infinity_None;
  GM->NUM_challenge = Challenge_None;
  GM->OK_raid = GM->OK_weeklyBoss = GM->OK_challengeMode = false;
}

}  // namespace

void StageStart::Bind(Binder& bind) {
  BIND(ani_GamestartBlackscreen, OBJ_GameTextMenu, TXT_gameText, OBJ_Background,
       OBJ_BackgroundRaid);
  OPERATIONS(&StageStart::GameStart, &StageStart::GameStart_Buff, &StageStart::GameStart_TestPlay,
             &StageStart::GameStart_TestPlayPack);
}

void StageStart::OnStart() {
  BgmCount = Random::Int(Bgm_Stage1, Bgm_Stage3 + 1);
  // ShowBackground and Abort hide the current background without a check, so there has to be one
  // from the start.
  OBJ_CurrentBackground = OBJ_Background.front();
}

// Leaves NUM_currentLevel_Plane alone, so a plane stage starts through here too. If the energy
// can't be charged, nothing begins.
void StageStart::GameStart() {
  if (IsRunOn()) {
    return;
  }
  ClearModeMarks();
  if (GM->energy->Charge()) {
    Begin();
  }
}

// Charges the energy, then starts the mode whose menu is open, as told by the game state.
void StageStart::GameStart_Buff() {
  GM->buff->Close_Buff();
  if (IsRunOn() || !GM->energy->Charge()) {
    return;
  }
  // ClearModeMarks wipes both values, so they are kept here and handed back just to the mode that
  // needs them.
  const int mission = GM->NUM_gameMode;
  const int infinity = GM->NUM_infinityMode;
  ClearModeMarks();
  switch (GM->GS) {
    case GameState::RaidMenu:
      GM->raid->PlayRaid();
      break;
    case GameState::ChallengeMapselect:
      GM->challengeMode->GameStart_Challenge();
      break;
    case GameState::SpecialMissionSelect:
      GM->NUM_gameMode = mission;
      GameStart_Mode();
      break;
    case GameState::WeeklyBossSelect:
      GameStart_WeeklyBoss();
      break;
    case GameState::InfinityResult:
      GameStart_Infinity(infinity);
      break;
    default:
      break;
  }
}

// Clears the plane stage left from the map, which would otherwise change the template and title of
// this run.
void StageStart::GameStart_NotStageMode() {
  if (!IsRunOn()) {
    GM->NUM_currentLevel_Plane = 0;
    Begin();
  }
}

void StageStart::GameStart_Mode() {
  GM->bonusMission1 = 100;
  GameStart_NotStageMode();
}

// The mark, level and difficulty come before the start because the boss template's name is built
// from them.
void StageStart::GameStart_WeeklyBoss() {
  if (IsRunOn()) {
    return;
  }
  GM->OK_weeklyBoss = true;
  GM->weeklyBoss->OK_WeeklyBossClear = false;
  GM->NUM_currentLevel = GM->weeklyBoss->BossLevel;
  GM->NUM_currentDifficulty = Difficulty_Hard;
  GM->weeklyBoss->Play_WeeklyBoss();
  GameStart_NotStageMode();
  GM->weeklyBoss->Save_BossFaild();
}

void StageStart::GameStart_Infinity(int infinity) {
  if (IsRunOn()) {
    return;
  }
  GM->NUM_infinityMode = infinity;
  GM->NUM_currentLevel = kStageCount;
  GM->NUM_currentDifficulty = Difficulty_Hard;
  PayForEndlessRun();
  GameStart_NotStageMode();
}

// From the drone menu the current plane flies with the drone on view; otherwise the number of the
// plane on view serves for both craft. The grades are set for whichever craft are current after
// LendCraft.
void StageStart::GameStart_TestPlay() {
  if (IsRunOn()) {
    return;
  }
  if (GM->OK_dronMenu) {
    GM->LendCraft(GM->NUM_currentPlayer, GM->NUM_tempUiDrone);
  } else {
    GM->LendCraft(GM->NUM_tempUiPlayer, GM->NUM_tempUiPlayer);
  }
  GM->NUM_PlayerGrade[GM->NUM_currentPlayer] = GradeSS;
  GM->NUM_DroneGrade[GM->NUM_currentDrone] = GradeSS;
  BeginTryOut();
}

void StageStart::GameStart_TestPlayPack(int PackNum) {
  if (IsRunOn()) {
    return;
  }
  GM->OK_testPlayHero = true;
  GM->heroPacks->Close_ShopHero();
  GM->growthPack->HideMenu();
  GM->LendCraft(PackNum, PackNum);
  BeginTryOut();
}

// A try-out is played on stage 1, Easy, and charges no energy. OK_testPlay is set on its own,
// since ClearModeMarks does not touch it.
void StageStart::BeginTryOut() {
  ClearModeMarks();
  GM->OK_testPlay = true;
  GM->NUM_currentLevel = 1;
  GM->NUM_currentDifficulty = Difficulty_Easy;
  GM->bonusMission1 = GM->bonusMission2 = GM->bonusMission3 = 100;
  GameStart_NotStageMode();
}

void StageStart::Begin() {
  GM->lobby->StopPlyerLobbyTweens();
  RestartRoutine(&StageStart::GameStart2);
}

// The routines are stopped first, as MakeStageAhead works on the two members released next.
void StageStart::Abort() {
  StopRoutine(&StageStart::GameStart2);
  StopRoutine(&StageStart::MakeStageAhead);
  stageAhead_.reset();
  stageMade_.reset();
  ani_GamestartBlackscreen->object->Hide();
  OBJ_GameTextMenu->Hide();
  OBJ_CurrentBackground->object->Hide();
}

// The screen closes for 1 s, menus and background are swapped behind it for 0.5 s, then it opens
// on the placed stage. Control passes to the player 2 s later.
Routine StageStart::GameStart2() {
  constexpr float kIntoTransition = 0.25f;
  GM->GS = GameState::Gameplay;
  GM->OK_backLock = true;
  Time::SetScale(1);
  // Begins with the closing screen, which leaves 1.5 s of frames for building before PlaceStage.
  RestartRoutine(&StageStart::MakeStageAhead);
  ani_GamestartBlackscreen->object->Show();
  ani_GamestartBlackscreen->Play("Scene_Moving_Close", kIntoTransition);
  GM->sound->SilenceMusic();
  co_await WaitForSeconds(1);

  GM->sceneFade->ScenesChangeEff(0.1f);
  CloseMenus();
  ShowTitle();
  ShowBackground();
  GM->sortie->Prepare();
  co_await WaitForSeconds(0.5f);

  ani_GamestartBlackscreen->Play("Scene_Moving_Open", kIntoTransition);
  GM->sound->SfxPlay(Sfx_StageStart, 0.2f);
  ShakePosition(Camera::Main()->object, 3, 0.2f, 10, 10);
  GM->sortie->Launch();
  // The counters are zeroed before the stage is placed, so whatever its objects add to them is
  // kept. This also fills loadout_, which HandOver reads.
  ResetCounters();
  PlaceStage();
  co_await WaitForSeconds(2);

  HandOver();
  co_await WaitForSeconds(3);

  // Reported for campaign runs other than plane stages, and outside the campaign for endless runs
  // alone.
  if (GM->IsCampaignRun() ? GM->NUM_currentLevel_Plane == 0
                          : GM->NUM_infinityMode != Infinity_None) {
    GM->social->Event_LevelStart();
  }
  // A record of 0 means that stage 1 has not been cleared on any difficulty.
  if (kStageRecordPref[1].Get() == 0) {
    GM->bombs->Tutorial_Bomb();
  }
}

void StageStart::CloseMenus() {
  GM->backKey->FingerTouch_UnLock();
  GM->randomBox->Stop_RandomBoxTimer();
  // Set again after FingerTouch_UnLock, so that back stays locked until HandOver whatever that
  // call does to the flag.
  GM->OK_backLock = true;
  // Left set, it would keep the next defeat from being reported as a failed stage.
  GM->OK_giveUp = false;
  GM->OK_fromMission = false;
  GM->OBJ_MainCanvas->Hide();
  GM->iconBar->SetShown(false);
  GM->OBJ_IconGroup->Hide();
  GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  GM->OBJ_IconBtn[IconBtn_MapBack]->Hide();
  GM->coinAd->HideButton();
  GM->hud->ResetForRun();
}

void StageStart::ShowTitle() {
  TXT_gameText->SetText(RunTitle());
  // The fade-out begun by an earlier HandOver may still be running and would pull the new title's
  // alpha down again.
  KillTweens(OBJ_GameTextMenu);
  OBJ_GameTextMenu->alpha = 1;
  OBJ_GameTextMenu->Restart();
}

int StageStart::ChooseBackground() const {
  if (GM->NUM_gameMode != SMission_None) {
    return BackgroundOfMission(GM->NUM_gameMode, GM->NUM_currentLevel, GM->NUM_lastClearLevel);
  }
  if (GM->NUM_infinityMode != Infinity_None) {
    // Draws from the backgrounds of the chapters reached so far: after stage 57 the upper argument
    // is 5 + 1 = 6, unless the number of backgrounds caps it lower.
    return Random::Int(0, std::min(GM->NUM_lastClearLevel / 10, kBackgroundCount - 2) + 1);
  }
  return BackgroundOfStage(GM->NUM_currentLevel);
}

// The old background is hidden before the pointer moves on. A negative index from ChooseBackground
// keeps the one already in use.
void StageStart::ShowBackground() {
  OBJ_CurrentBackground->object->Hide();
  if (GM->OK_raid) {
    OBJ_CurrentBackground = OBJ_BackgroundRaid;
  } else if (const int index = ChooseBackground(); index >= 0) {
    OBJ_CurrentBackground = OBJ_Background.at(index);
  }
  OBJ_CurrentBackground->object->Show();
  OBJ_CurrentBackground->StartBackground();
}

void StageStart::ResetCounters() {
  GM->NUM_earnedCoins = GM->NUM_GetCoinsMission = 0;
  GM->NUM_allEnemies = GM->NUM_destroyEnemies = GM->NUM_PlayerDestroyEnemies = GM->NUM_sawEnemies =
      0;
  GM->OK_stageClear = GM->OK_resurrect = GM->OK_usedCooltimeReset = GM->OK_playerDamage = false;
  GM->NUM_continueUsed = 0;

  // A snapshot for the whole run: the bomb count, pick-up radius, bomb damage and starting shield
  // are all worked out from it. The bomb buff is taken here, once for each start.
  loadout_ = {.drone = GM->NUM_currentDrone,
              .droneGrade = GM->NUM_DroneGrade[GM->NUM_currentDrone],
              .abilityRank4 = kAbilityRankPref[4].Get(),
              .premium = GM->OK_PremiumMember,
              .bombBuff = GM->buff->TakeBombBuff()};
  GM->NUM_bombItem = loadout_.Bombs();
  GM->NUM_MagnetMeter = loadout_.PickUpRadius();
  GM->NUM_bombDamage = loadout_.BombDamage();
  GM->bombs->ItemReset();
}

// The slice of each frame that the engine gives to making ahead goes, in the frames of the
// start, to making the stage's objects, then its craft, so that placing the stage, 1.5 s on, has
// little left to do. Their components start when placed, as they would have if made then.
Routine StageStart::MakeStageAhead() {
  using Clock = std::chrono::steady_clock;
  const std::chrono::microseconds slice = Engine::Current().MakesAheadFor();
  stageAhead_.reset();
  stageMade_.reset();
  const std::string name = "stages/" + StageTemplateName();
  // With no slice or no such template nothing is made ahead, and TakeStageMadeAhead assembles the
  // stage in one go.
  if (slice.count() == 0 || !Template::Exists(name)) {
    co_return;
  }
  for (bool made = false; !made;) {
    {
      // The timer lives in its own block so that it ends before the wait and does not count the
      // time between frames.
      const FrameCosts::Timer timer(FrameCosts::Assembly);
      if (!stageAhead_) {
        stageAhead_.emplace(Template(name));
      }
      made = stageAhead_->Advance(Clock::now() + slice);
      if (made) {
        stageMade_ = stageAhead_->Take();
      }
    }
    co_await NextFrame();
  }
  const std::vector<EnemyMove*> members = stageMade_->FindAll<EnemyMove>();
  std::size_t next = 0;
  while (next < members.size()) {
    {
      const FrameCosts::Timer timer(FrameCosts::Assembly);
      const Clock::time_point until = Clock::now() + slice;
      // Makes at least one craft a frame, so the loop moves on even when a single craft uses up
      // the slice.
      do {
        members[next++]->MakeAhead();
      } while (next < members.size() && Clock::now() < until);
    }
    co_await NextFrame();
  }
}

// Stops the routine first, so it can't go on working with objects that are handed over here. A
// finished stage is moved out, one still being made is taken from its assembly, and with neither
// the template is assembled now.
std::unique_ptr<Object> StageStart::TakeStageMadeAhead(const Template& stage) {
  StopRoutine(&StageStart::MakeStageAhead);
  std::unique_ptr<Object> made;
  // The run may have changed since the making began; a stage made from another template is
  // dropped.
  if (stageAhead_ && stageAhead_->From().Name() == stage.Name()) {
    made = stageMade_ ? std::move(stageMade_) : stageAhead_->Take();
  }
  stageAhead_.reset();
  stageMade_.reset();
  return made ? std::move(made) : stage.Assemble();
}

void StageStart::PlaceStage() {
  const Template stage("stages/" + StageTemplateName());
  GM->OBJ_tempCurrentLevel = Engine::Current().scene.Root().Adopt(TakeStageMadeAhead(stage));
  if (GM->OK_weeklyBoss || GM->OK_raid) {
    GM->sound->BgmPlay(Bgm_Boss, 0.8f, 2);
  } else if (GM->NUM_infinityMode != Infinity_None) {
    GM->sound->BgmPlay(Bgm_Endless, 0.6f, 2);
  } else {
    PlayStageMusic();
  }
  // Comes after the stage has joined the scene, so a mode's BeginRun finds it there.
  if (GM->NUM_gameMode != SMission_None) {
    GM->gameMode->BeginRun();
  } else if (GM->IsCampaignRun() || GM->OK_challengeMode) {
    GM->eventManager->Check_HalloweenPumpkin();
  }
}

void StageStart::PlayStageMusic() {
  // The count is left one past the track just played and wraps on the next call. A first pick of
  // Bgm_Stage2 plays tracks 2, 3, 1 and so on, one for each stage.
  BgmCount = BgmCount > Bgm_Stage3 ? Bgm_Stage1 : BgmCount;
  GM->sound->BgmPlay(static_cast<Bgm>(BgmCount++), 0.6f, 0);
}

// Ends the lock on the back button that GameStart2 set, once the play canvas is up and the craft
// are engaged.
void StageStart::HandOver() {
  TweenAlpha(OBJ_GameTextMenu, 0, 0.5f);
  ani_GamestartBlackscreen->object->Hide();
  GM->OBJ_GamePlayCanvas->Show();
  GM->sortie->Engage(loadout_.StartsShielded());
  GM->OK_backLock = false;
  GM->questManager->OK_secretQuest6 = 0;
}
