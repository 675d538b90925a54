/*
 * Moves the fighter's HP bar over time through three routines that share the one slider held by
 * GM. Each step is followed by Hp_Text, so the written figure keeps up with the bar. Amounts are
 * shares of the bar's maximum taken before the loop, so a maximum that changes midway does not
 * alter a routine already running.
 */
#include "core/hp_changes.h"

#include "core/game_mnger.h"
#include "core/run_hud.h"
#include "core/run_rules.h"
#include "fighter/player.h"
#include "hangar/hangar_prefs.h"

REGISTER_COMPONENT(HpChanges);

namespace {

Slider& HpBar() {
  return *GM->Slider_playerHp;
}

bool IsPlayingOrPaused() {
  return GM->GS == GameState::Gameplay || GM->GS == GameState::Pause;
}

}  // namespace

void HpChanges::Bind(Binder& bind) {
  OPERATIONS(&HpChanges::Item_Hp);
}

void HpChanges::Item_Hp() {
  StartRoutine(&HpChanges::Item_HpCount);
}

Routine HpChanges::Item_HpCount() {
  constexpr int kTicks = 20;
  const float heal =
      HpItemHealShare(GM->NUM_currentDrone, GM->NUM_DroneGrade.at(GM->NUM_currentDrone),
                      kAbilityRankPref[3].Get()) *
      HpBar().Max();
  // With a maximum of 200 and a share of 0.25, heal is 50: twenty ticks of 2.5, the first at once
  // and the last about 0.95 seconds later.
  for (int tick = 0; tick < kTicks; ++tick) {
    if (tick > 0) {
      co_await WaitForSeconds(0.05f);
    }
    HpBar().SetValue(HpBar().Value() + heal / kTicks);
    GM->hud->Hp_Text();
  }
}

void HpChanges::PlayerHealingStart() {
  if (GM->NUM_DroneGrade.at(GM->NUM_currentDrone) > GradeS) {
    RestartRoutine(&HpChanges::PlayerHealing);
  }
}

Routine HpChanges::PlayerHealing() {
  const float tick = HpBar().Max() * 0.003f;
  while (true) {
    co_await WaitForSeconds(1);
    if (!IsPlayingOrPaused()) {
      co_return;
    }
    // An empty bar is left alone, so regeneration cannot refill it once HP has run out.
    if (HpBar().Value() < HpBar().Max() && HpBar().Value() != 0) {
      HpBar().SetValue(HpBar().Value() + tick);
    }
    GM->hud->Hp_Text();
  }
}

void HpChanges::PlayerDamage_Start() {
  RestartRoutine(&HpChanges::PlayerDamage);
}

Routine HpChanges::PlayerDamage() {
  const float lowMark = HpBar().Max() * 30 / 100;
  co_await WaitForSeconds(3);
  const float tick = HpBar().Max() * 0.01f;
  // Untouched, a full bar loses 1% after three seconds and another 1% every 0.75 seconds.
  while (GM->GS == GameState::Gameplay && !GM->OK_stageClear) {
    HpBar().SetValue(HpBar().Value() - tick);
    if (HpBar().Value() <= 0) {
      GM->player->PlayerDestroy();
    } else if (HpBar().Value() < lowMark && !GM->player->OK_lowHp) {
      GM->player->LowHpEffect_Start();
    }
    GM->hud->Hp_Text();
    co_await WaitForSeconds(0.75f);
  }
}
