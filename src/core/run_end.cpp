/*
 * Ends a run and leads to what follows it. A clear goes from StageClearCheck through the
 * StageClear2 routine to FinishClear, while giving up enters at Go_Home; both pass through
 * ReturnToMenus and StopRun. Replay calls StopRun alone and starts the stage again. The mode flags
 * in GM decide who shows the result, so they must stay set until ShowModeResult or TestPlayEnd has
 * read them.
 */
#include "core/run_end.h"

#include "core/bombs.h"
#include "core/continue_offer.h"
#include "core/core_prefs.h"
#include "core/energy.h"
#include "core/game_mnger.h"
#include "core/icon_bar.h"
#include "core/lobby.h"
#include "core/play_field.h"
#include "core/run_hud.h"
#include "core/scene_fade.h"
#include "core/stage_result.h"
#include "core/stage_start.h"
#include "core/wallet.h"
#include "fighter/sortie.h"
#include "hangar/hangar_menu.h"
#include "hangar/roster.h"
#include "modes/challenge_mode.h"
#include "modes/game_mode.h"
#include "modes/game_mode_infinity.h"
#include "modes/mode_menus.h"
#include "modes/raid_mnger.h"
#include "modes/weekly_boss.h"
#include "online/social_mnger.h"
#include "rewards/daily_mission.h"
#include "rewards/daily_reward.h"
#include "rewards/event_manager.h"
#include "rewards/quest_manager.h"
#include "rewards/random_box.h"
#include "settings/localizing_mnger.h"
#include "settings/sound.h"
#include "shop/hero_packs.h"
#include "shop/premium.h"
#include "shop/shop.h"

REGISTER_COMPONENT(RunEnd);

void RunEnd::Bind(Binder& bind) {
  BIND(OBJ_ClearMenu, clearBanner_, clearText_, wonEmblem_, lostEmblem_);
}

void RunEnd::StageClearCheck() {
  // With 40 of 40 enemies destroyed but NUM_sawEnemies still at 1, the stage goes on.
  if (GM->NUM_destroyEnemies >= GM->NUM_allEnemies && GM->NUM_sawEnemies <= 0 &&
      GM->GS != GameState::StageClear) {
    StageClear();
  }
}

void RunEnd::StageClear() {
  // Bomb defence has no last wave: it ends with the fighter.
  if (GM->NUM_infinityMode == Infinity_Bomb) {
    return;
  }
  const bool runIsOn = GM->OBJ_tempCurrentLevel && GM->OBJ_tempCurrentLevel->IsActive();
  // The exchange lets only the first call start the routine. It runs only when the stage is
  // active, so a call without one leaves the flag untouched.
  if (runIsOn && !std::exchange(GM->OK_stageClear, true)) {
    StartRoutine(&RunEnd::StageClear2);
  }
}

// From the moment play is on, the waits add up to 1 + 1 + 2 + 0.1 + 1.9 = 6 s before FinishClear.
// They use the real clock, so the time scale does not stretch them.
Routine RunEnd::StageClear2() {
  co_await WaitForRealSeconds(0.1f);
  // A clear that falls into a pause or another state waits here until play resumes.
  while (GM->GS != GameState::Gameplay) {
    co_await WaitForRealSeconds(0.1f);
  }
  GM->NUM_playerAtk = GM->NUM_playerAtkMissile = 0;
  GM->OBJ_GamePlayCanvas->Hide();
  co_await WaitForRealSeconds(1);
  GM->sortie->CeaseFire();
  co_await WaitForRealSeconds(1);

  const LocalizingMnger& texts = *GM->LocalMng;
  if (GM->NUM_gameMode == SMission_None) {
    ShowBanner(texts.STR_gameMenu[2], true);
  } else {
    // In a special mission, clearing the field is not yet a win; the mode's verdict picks both the
    // text and the emblem.
    const bool complete = GM->gameMode->JudgeAtClear();
    ShowBanner(texts.STR_sMission[complete ? 3 : 4], complete);
  }
  co_await WaitForRealSeconds(2);

  GM->GS = GameState::StageClear;
  GM->sortie->FlyAway();
  co_await WaitForRealSeconds(0.1f);
  GM->sound->SfxPlay(Sfx_StageClear, 0.5f);
  co_await WaitForRealSeconds(1.9f);
  // Must stay the last step, because it leads to StopRun, which stops this very routine.
  FinishClear();
}

void RunEnd::ShowBanner(const std::string& text, bool won) {
  OBJ_ClearMenu->Show();
  clearText_->SetText(text);
  wonEmblem_->SetActive(won);
  lostEmblem_->SetActive(!won);
  // A won plate lands below the field's middle, so that the boss's wreck sinks in sight above it;
  // a lost one stays above the buttons of the continue offer.
  const float landing = won ? -260 : 305;
  KillTweens(clearBanner_);
  // The plate starts 145 above its landing: a won one falls from -115 to -260 in 1 s, a lost one
  // from 450 to 305 in 0.5 s.
  clearBanner_->localPosition.y = landing + 145;
  TweenLocalY(clearBanner_, landing, won ? 1 : 0.5f).With(Ease::OutElastic).Unscaled();
}

void RunEnd::FinishClear() {
  // A won campaign stage does not go through Go_Home, which would report it as Go_Result(false).
  // That is why the timers are started here as well.
  if (GM->IsCampaignRun()) {
    ReturnToMenus();
    GM->stageResult->Go_Result(true);
    Start_AllTimer();
    return;
  }
  // Copied before Go_Home, so that the later check does not depend on what settling the run does
  // to the flag.
  const bool bossOfTheDay = GM->OK_weeklyBoss;
  if (GM->OK_testPlay) {
    GM->sceneFade->ScenesChangeEff(0.5f);
  } else if (GM->OK_challengeMode) {
    GM->challengeMode->OK_victory = true;
  } else if (bossOfTheDay) {
    GM->weeklyBoss->NoteClear();
  }
  Go_Home();
  if (bossOfTheDay) {
    GM->weeklyBoss->WeeklyBoss_Result();
  }
}

void RunEnd::StopRun() {
  // Stopped first, or a clear still under way would wake up later and finish a run that is already
  // gone.
  StopRoutine(&RunEnd::StageClear2);
  GM->continueOffer->ContinueStop();
  GM->sortie->CeaseFire();
  GM->bombs->StopShows();
  GM->playField->ScreenClear();
  // A run left from the pause menu arrives here with game time at 0.
  Time::SetScale(1);
  OBJ_ClearMenu->Hide();
  GM->OBJ_GamePlayCanvas->Hide();
  GM->hud->OBJ_BossWarning->Hide();
}

void RunEnd::ReturnToMenus() {
  StopRun();
  GM->stageStart->Abort();
  GM->sortie->Withdraw();
  GM->OK_backLock = false;
  GM->OBJ_MainCanvas->Show();
  GM->iconBar->SetShown(true);
  GM->OBJ_IconGroup->Show();
  GM->wallet->ShowPlusButtons(true);
}

// Test flights are settled first and on their own, so their kills do not reach TallyRun from here.
void RunEnd::Go_Home() {
  ReturnToMenus();
  if (GM->OK_testPlay) {
    TestPlayEnd();
  } else if (GM->IsCampaignRun()) {
    // A clear that was still waiting for a continue is lost with the run.
    GM->OK_stageClear = false;
    GM->stageResult->Go_Result(false);
  } else {
    ShowModeResult();
  }
  GM->sound->ReturnToLobbyMusic();
  Start_AllTimer();
}

// Raid and infinity runs return before TallyRun, so their kills are not counted here. The last
// branch is left for a run with none of the other mode flags, and reports a weekly boss that was
// not beaten.
void RunEnd::ShowModeResult() {
  if (GM->OK_raid) {
    GM->OBJ_IconBtn[IconBtn_Back]->Show();
    GM->modeMenus->Go_RaidMenu(false);
    GM->raid->ReturnPlane();
    GM->OK_raid = false;
    return;
  }
  if (GM->NUM_infinityMode != Infinity_None) {
    GM->infinityMode->Result_Infinity();
    return;
  }
  TallyRun();
  if (GM->OK_challengeMode) {
    GM->challengeMode->EndRun();
  } else if (GM->NUM_gameMode != SMission_None) {
    GM->gameMode->EndRun();
  } else {
    GM->OBJ_IconBtn[IconBtn_Back]->Show();
    GM->ReturnLentCraft();
    if (!GM->weeklyBoss->OK_WeeklyBossClear) {
      GM->weeklyBoss->WeeklyBoss_Faild();
    }
  }
}

void RunEnd::TestPlayEnd() {
  // Noted before the lent craft goes back, so that the craft recorded is the one that was flown.
  GM->questManager->NoteTestFlight(GM->NUM_currentPlayer);
  GM->roster->RestoreGrades();
  GM->ReturnLentCraft();
  GM->OK_testPlay = false;
  GM->OK_stageClear = false;
  if (std::exchange(GM->OK_testPlayHero, false)) {
    GM->GS = GameState::Lobby;
    GM->heroPacks->Go_ShopHero();
  } else {
    GM->hangarMenu->Go_UpgradeMunu();
    GM->OBJ_IconBtn[IconBtn_Back]->Hide();
    GM->OBJ_IconBarMenu->Show();
  }
}

// Returns true only once the new run has been started. Both refusals come before anything is
// booked, so a refused replay changes neither coins nor counts.
bool RunEnd::Replay() {
  // A mode's run would come back as a stage of the campaign.
  if (!GM->IsCampaignRun()) {
    return false;
  }
  if (!GM->energy->CanCharge()) {
    GM->OBJ_IconGroup->Show();
    GM->wallet->ShowPlusButtons(false);
    GM->energy->Go_EnergyShop();
    return false;
  }
  GM->sceneFade->ScenesChangeEff(0.1f);
  // The old run skips Go_Home, so its coins and kills are booked here, before StopRun and
  // GameStart.
  GM->wallet->CoinEarned(GM->NUM_earnedCoins);
  TallyRun();
  StopRun();
  GM->stageStart->GameStart();
  return true;
}

// Call it once per run, as each call adds the kills again. The stored total is updated before the
// achievement is reported: 950 kills and 50 new ones make 1000.
void RunEnd::TallyRun() {
  GM->DM->DailyMissionResultCheck();
  GM->eventManager->CountKills(GM->NUM_PlayerDestroyEnemies);
  GM->NUM_killEnemiesAchieve = kKillEnemiesPref.Add(GM->NUM_PlayerDestroyEnemies);
  GM->social->SetAchievement_enemyKill();
}

// Called once the menus are back. Go_Home does so itself, so FinishClear needs its own call only
// for a campaign win.
void RunEnd::Start_AllTimer() {
  GM->randomBox->Start_RandomBoxTimer();
  GM->heroPacks->Start_HeroPackTime();
  GM->premium->Start_PremiumRealTime();
  GM->shop->Check_TimeDeal();
  GM->dailyReward->ReCheckTime();
  GM->dailyReward->Check_EnergyCharging();
  GM->dailyReward->RaidDealyTimer_start();
  GM->lobby->StartPlyerLobbyTweens();
}
