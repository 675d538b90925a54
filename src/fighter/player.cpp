/*
 * Prepares a fighter for a run, from its stored levels to a full HP bar. HpSliderEffect restarts a
 * routine that clears what the last run left, gathers settings from GM, the preferences and the
 * mode into one input, and hands that to ComputeRunStats. The results are written back to the
 * fighter and to GM, where the bar and the HUD read them. The controls appear last, after the bar
 * has filled.
 */
#include "fighter/player.h"

#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "core/hp_changes.h"
#include "core/play_field.h"
#include "core/run_hud.h"
#include "core/stage_panel.h"
#include "fighter/player_drone.h"
#include "fighter/run_stats.h"
#include "fighter/sortie.h"
#include "hangar/hangar_prefs.h"
#include "modes/challenge_mode.h"
#include "modes/game_mode_infinity.h"
#include "modes/raid_mnger.h"
#include "modes/weekly_boss.h"

REGISTER_COMPONENT(Player);

namespace {

// The order decides when several flags are set: a special mission comes before the weekly boss,
// then endless, challenge and raid, with a plain stage as the fallback.
RunStatsInput::Kind KindOfRun() {
  using Kind = RunStatsInput::Kind;
  if (GM->NUM_gameMode != SMission_None) {
    return Kind::SpecialMission;
  }
  if (GM->OK_weeklyBoss) {
    return Kind::WeeklyBoss;
  }
  if (GM->NUM_infinityMode != Infinity_None) {
    return Kind::Infinity;
  }
  if (GM->OK_challengeMode) {
    return Kind::Challenge;
  }
  return GM->OK_raid ? Kind::Raid : Kind::Stage;
}

void ShowBuffIcon(int icon, bool shown, int percent) {
  RunHud& hud = *GM->hud;
  hud.OBJ_BuffIcon[icon]->SetActive(shown);
  hud.buffCaption[icon]->SetText(fmt::format("+{}%", percent));
}

}  // namespace

void Player::Bind(Binder& bind) {
  BIND(NUM_fighter, NUM_atk, NUM_fireTime, edit_fireMissileTime, POS_firePosition,
       POS_fireSkillPosition, OBJ_fireEffect, bulletTemplate, skillTemplate, powerTemplate,
       OBJ_hitEffect, RD);
  BIND_OPTIONAL(bobbingObject);
}

void Player::OnLoaded() {
  // Each run overwrites NUM_fireTime with its result. The template's value is kept here as the
  // input, so that bonuses do not build up from run to run.
  NUM_tempFireTime = NUM_fireTime;
}

void Player::OnCreate() {
  EnamyHitEffect();
}

// Once in the fighter's life, so that every run of it shows the same ten.
void Player::EnamyHitEffect() {
  pooled_bulletHitEff = GM->playField->MakeHitEffects(OBJ_hitEffect);
}

void Player::EnamyHitEffectSetting() {
  // The play field holds one set at a time, so each run must put this fighter's own set in place.
  GM->playField->pooled_bulletHitEff = pooled_bulletHitEff;
}

int Player::Grade() const {
  // An index outside the grade list throws instead of reading past its end.
  return GM->NUM_PlayerGrade.at(NUM_fighter);
}

void Player::HpSliderEffect() {
  // Restarting means that a second call during the fill begins again rather than running two fills
  // on one bar.
  RestartRoutine(&Player::HpSliderEffect2);
}

void Player::ComputeRunNumbers() {
  const int fighter = GM->NUM_currentPlayer;
  const int drone = GM->NUM_currentDrone;
  // The level preferences are indexed one above the roster: fighter 0 reads entry 1. The
  // template's fire time goes in as fireTime, and the last run's result separately as
  // previousFireTime.
  RunStatsInput in{
      .kind = KindOfRun(),
      .testPlay = GM->OK_testPlay,
      .fighter = fighter,
      .drone = drone,
      .fighterLevel = kPlayerLevelPref[fighter + 1].Get(),
      .droneLevel = kDroneLevelPref[drone + 1].Get(),
      .droneBaseLevel = StagePanel::Check_BaseLevel(),
      .stage = GM->NUM_currentLevel,
      .difficulty = GM->NUM_currentDifficulty,
      .lastClearLevel = GM->NUM_lastClearLevel,
      .weeklyBossLevel = GM->weeklyBoss->BossLevel,
      .firstStageCleared = kStageRecordPref[1].Get() > 0,
      .premium = GM->OK_PremiumMember,
      .atk = NUM_atk,
      .atkMissile = NUM_atkMissile,
      .atkDrone = GM->OBJ_DroneGamePlay.at(drone)->Get<PlayerDrone>()->NUM_atkDrone,
      .fireTime = NUM_tempFireTime,
      .addAtk = GM->NUM_playerAddAtk + GM->NUM_playerAddAtk2,
      .addDef = GM->NUM_playerAddDef + GM->NUM_playerAddDef2,
      .droneAddAtk = GM->NUM_droneAddAtk,
      .abilityRank = {kAbilityRankPref[1].Get(), kAbilityRankPref[2].Get(),
                      kAbilityRankPref[3].Get()},
      .storedBuff = kBuffPref.Get(),
      .previousFireTime = NUM_fireTime,
      .previousMissileShare = edit_fireMissileTime,
  };
  // The plane counts are read only in their own mode; otherwise the input keeps its defaults.
  if (GM->OK_challengeMode) {
    in.challengeBuffPlanes = GM->challengeMode->NUM_buffPlane;
  }
  if (GM->OK_raid) {
    in.raidBuffPlanes = GM->raid->NUM_buffPlane;
  }
  const RunStats stats = ComputeRunStats(in);

  NUM_playerLevel = stats.level;
  stageLevel = stats.stageLevel;
  NUM_hp = stats.hpBase;
  NUM_fireTime = stats.fireTime;
  edit_fireMissileTime = stats.missileShare;
  GM->NUM_playerAtk = stats.atk;
  GM->NUM_playerAtkMissile = stats.atkMissile;
  GM->NUM_playerHp = stats.hp;
  // Otherwise GM keeps the extra attack it already had.
  if (stats.writesExtraAtk) {
    GM->NUM_playerExtraAtk = stats.extraAtk;
  }
  // A stored buff serves one run: its value is handed to GM before the preference is cleared, so
  // the next run does not find it again.
  if (stats.consumedBuff) {
    GM->NUM_BuffAd = in.storedBuff;
    kBuffPref.Set(0);
  }
  NUM_tempAtk = stats.atk;
  NUM_resultAtk = stats.atk;
  NUM_resultMissileAtk = stats.atkMissile;

  ShowBuffIcon(0, stats.showAtk, stats.atkPercent);
  ShowBuffIcon(1, stats.showHp, stats.hpPercent);
  ShowBuffIcon(2, stats.showMissile, stats.missilePercent);
}

Routine Player::HpSliderEffect2() {
  // All icons start hidden; ComputeRunNumbers then turns on those that apply to this run.
  for (Object* icon : GM->hud->OBJ_BuffIcon) {
    icon->Hide();
  }
  OK_ItemShield = false;
  EnamyHitEffectSetting();
  // The warning routine is stopped before its flag and image are reset, so that it cannot go on
  // changing them.
  StopRoutine(&Player::LowHpEffect);
  OK_lowHp = false;
  GM->sortie->OBJ_PlayerLowHpImg->object->Hide();
  GM->sortie->OBJ_PlayerDamageImg->Hide();
  NUM_resultAtk = NUM_resultMissileAtk = 0;

  // Must come before the bar is set up, because it writes the GM->NUM_playerHp that becomes the
  // bar's maximum.
  ComputeRunNumbers();

  Slider& bar = *GM->Slider_playerHp;
  GM->player = this;
  bar.SetMax(GM->NUM_playerHp);
  bar.SetValue(0);
  co_await WaitForSeconds(0.1f);

  // Twenty steps fill the bar: a maximum of 200 rises by 10 at a time.
  const float step = bar.Max() / 20;
  co_await WaitForSeconds(0.5f);
  while (bar.Value() < GM->NUM_playerHp) {
    bar.SetValue(bar.Value() + step);
    GM->hud->Hp_Text();
    co_await WaitForSecondsAndFrame(0.005f);
  }
  // Sets the exact figure, as the sum of fractional steps may not land on it.
  bar.SetValue(GM->NUM_playerHp);
  GM->hud->Hp_Text();
  // The low-HP mark is 30% of the maximum, so 60 for a bar of 200.
  lowHp = bar.Max() * 30 / 100;
  // This one mode starts the HP draining; the others start the healing instead.
  if (GM->NUM_gameMode == SMission_Mode3) {
    GM->hpChanges->PlayerDamage_Start();
  } else {
    GM->hpChanges->PlayerHealingStart();
  }

  // Only the first start of a run waits here, the weekly boss for 4 s more; after a continue the
  // controls return as soon as the bar is full.
  if (GM->NUM_continueUsed == 0) {
    co_await WaitForSeconds(0.2f);
    if (GM->OK_weeklyBoss) {
      co_await WaitForSeconds(4);
    } else if (GM->NUM_infinityMode == Infinity_Roket) {
      GM->infinityMode->Start_InfinityRoketTimer();
    }
  }
  GM->hud->ShowControls(true);
}
