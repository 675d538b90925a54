/*
 * Runs the raid from its stored values to the payment of its tiers. PlayRaid starts a run,
 * Store_BossDamage records the new damage, and BossHpCheck starts BossHpCounting, which animates
 * the bar, scores the run and pays a tier. shownDamage trails NUM_bossDamage, and the gap between
 * them is what the last run added, so code that sets one must mind the other. Raid_PlaneReset
 * renews the fighters and the buff, while Raid_Reset also refills the boss and its rewards.
 */
#include "modes/raid_mnger.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/core_prefs.h"
#include "core/craft.h"
#include "core/game_mnger.h"
#include "core/stage_start.h"
#include "modes/craft_picker.h"
#include "modes/mode_parts.h"
#include "modes/mode_prefs.h"
#include "online/leaderboard_manager.h"
#include "platform/engine/random.h"
#include "rewards/prizes.h"
#include "rewards/quest_manager.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(RaidMnger);

namespace {

std::string Thousands(long long number) {
  std::string digits = std::to_string(number);
  // Commas go in from the right: 1234567 becomes 1234,567 and then 1,234,567. The lower bound
  // keeps a comma from landing before the first digit or just after a minus sign.
  for (int at = static_cast<int>(digits.size()) - 3; at > (number < 0 ? 1 : 0); at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

bool RaidOpen() {
  return kStageRecordPref[kRaidStage].Get() > 0;
}

}  // namespace

void RaidMnger::Bind(Binder& bind) {
  BIND(IMG_planeIcon, IMG_droneIcon, OBJ_selectPlaneIcon, OBJ_selectDroneIcon, BTN_raidStart,
       OBJ_StartMenu, OBJ_CompleteMenu, bossHpSlider, TXT_bossHp, TXT_riadMessage,
       TXT_raidBestScore, TXT_raidScore, BTN_reward, rewardPaid_, rewardReady_, IMG_buff, TXT_timer,
       bossTimeSlider);
  BIND_OPTIONAL(raidIcon_);
}

void RaidMnger::OnStart() {
  OK_usedPlane = UnpackCraftFlags(kRaidPlanePref.Get());
  RaidLoad();
}

void RaidMnger::RaidLoad() {
  RaidPlane_OFF();
  NUM_raidReward = std::clamp(kRaidRewardPref.Get(), 0, kRaidTiers);
  NUM_bossDamage = std::max(kRaidBossDamagePref.Get(), 0.0f);
  // With both figures equal there is no gap, so loading neither animates the bar nor counts as a
  // score.
  shownDamage = NUM_bossDamage;
  ShowDamage();
  Write(TXT_raidScore, GM->LocalMng->STR_Ranking[2] + ": 0");
  NUM_bestScore = kRaidBestScorePref.Count();
  Write(TXT_raidBestScore, "BEST: " + Thousands(NUM_bestScore));
  // Drawn once and stored, so reloading keeps the same buff until Raid_PlaneReset moves it on.
  if (!kRaidBuffPref.Exists()) {
    kRaidBuffPref.Set(Random::Int(0, 4));
  }
  NUM_raidBuff = kRaidBuffPref.Index(4);
  // A buff covers two craft, four apart: buff 1 stands for craft 1 and 5. The first two images
  // show their planes, the last two their drones.
  NUM_buffPlane = {NUM_raidBuff, NUM_raidBuff + 4};
  for (int i = 0; i < 4; ++i) {
    if (IMG_buff[i] != nullptr) {
      IMG_buff[i]->sprite =
          i < 2 ? IMG_AirplanePiece(NUM_buffPlane[i]) : IMG_DronePiece(NUM_buffPlane[i - 2]);
    }
  }
  MarkPaid();
  ColourMapIcon(RaidOpen() && NUM_bossDamage < static_cast<float>(NUM_bossHp));
}

void RaidMnger::ColourMapIcon(bool open) {
  constexpr Color kStanding{212 / 255.0f, 0, 254 / 255.0f, 1};
  constexpr Color kFallen{130 / 255.0f, 150 / 255.0f, 160 / 255.0f, 1};
  if (raidIcon_ != nullptr) {
    raidIcon_->color = open ? kStanding : kFallen;
  }
}

void RaidMnger::ShowDamage() {
  if (bossHpSlider != nullptr) {
    bossHpSlider->SetMax(static_cast<float>(NUM_bossHp));
    bossHpSlider->SetValue(shownDamage);
  }
  // The damage can exceed the pool, so the text stops at the full figure.
  const float shown = std::min(shownDamage, static_cast<float>(NUM_bossHp));
  Write(TXT_bossHp, GM->LocalMng->STR_raid[2] + ": " + Thousands(static_cast<long long>(shown)) +
                        " / " + Thousands(NUM_bossHp));
}

// Disables every tier's button, including one that is ready. BossHpCounting therefore calls this
// first and enables the ready tier afterwards.
void RaidMnger::MarkPaid() {
  for (int tier = 0; tier < kRaidTiers; ++tier) {
    Shown(rewardPaid_[tier], tier < NUM_raidReward);
    Shown(rewardReady_[tier], false);
    if (BTN_reward[tier] != nullptr) {
      BTN_reward[tier]->SetInteractable(false);
    }
  }
}

void RaidMnger::PlayRaid() {
  RaidPlane_OFF();
  GM->OK_raid = true;
  GM->NUM_currentLevel = kRaidStage;
  GM->NUM_currentDifficulty = Difficulty_Easy;
  GM->LendCraft(NUM_raidPlane, NUM_raidDrone);
  GM->stageStart->GameStart_NotStageMode();
  // The fighter is spent at the start of the run, not at its end, so a run that is broken off
  // still uses it up. NUM_raidPlane indexes the eight flags and must be 0 to 7.
  OK_usedPlane[NUM_raidPlane] = 1;
  GM->craftPicker->MarkUsed(NUM_raidPlane);
  kRaidPlanePref.Set(PackCraftFlags(OK_usedPlane));
  isRaidPlayed = true;
  // Ties the run to its cycle, for the test in Store_BossDamage.
  runCycle_ = cycle_;
}

void RaidMnger::ReturnPlane() {
  GM->ReturnLentCraft();
}

void RaidMnger::Store_BossDamage(float damage) {
  if (runCycle_ != cycle_) {
    return;
  }
  // The damage is the boss's new total, not this run's share: it replaces the stored value.
  kRaidBossDamagePref.Set(std::max(damage, 0.0f));
  BossHpCheck();
}

void RaidMnger::BossHpCheck() {
  NUM_bossDamage = std::max(kRaidBossDamagePref.Get(), 0.0f);
  const bool fallen = NUM_bossDamage >= static_cast<float>(NUM_bossHp);
  Shown(OBJ_StartMenu, !fallen);
  Shown(OBJ_CompleteMenu, fallen);
  Write(TXT_riadMessage, GM->LocalMng->STR_raid[fallen ? 1 : 0]);
  if (fallen) {
    ColourMapIcon(false);
  }
  RestartRoutine(&RaidMnger::BossHpCounting);
}

Routine RaidMnger::BossHpCounting() {
  const float added = NUM_bossDamage - shownDamage;
  // Done before the first wait, while the gap is still whole, so restarting the routine midway
  // does not lose the score.
  Save_ResultRaidScore(added);
  if (added >= 10) {
    co_await WaitForSeconds(0.5f);
    // Nineteen steps of a twentieth; the assignment after the loop makes the last one and removes
    // rounding errors. From 1000 to 3000 the bar climbs by 100 to 2900, then lands on 3000.
    for (int step = 0; step < 19; ++step) {
      GM->AS_click->Play();
      shownDamage += added / 20;
      ShowDamage();
      co_await WaitForSecondsAndFrame(0.02f);
    }
  }
  shownDamage = NUM_bossDamage;
  ShowDamage();
  // Reading the flag also clears it, so one kill counts once for the quests.
  if (std::exchange(OK_bossDestroy, false)) {
    // The cycle's bar still shows the moment the run was started from the menu.
    if (bossTimeSlider == nullptr || bossTimeSlider->Value() <= kRaidSecretQuestSeconds) {
      GM->questManager->Check_SecretQuest(SecretQuest_RaidBoss);
    }
    GM->questManager->Check_Quest(QuestCounter_Raid);
    GM->questManager->Set_Quest();
  }
  Write(TXT_raidScore, GM->LocalMng->STR_Ranking[2] + ": " +
                           Thousands(static_cast<long long>(std::max(added, 0.0f))));
  MarkPaid();
  // One pass pays at most one tier, the next unpaid one.
  if (!RaidTierReady(NUM_bossDamage, NUM_bossHp, NUM_raidReward)) {
    co_return;
  }
  const int tier = NUM_raidReward;
  if (BTN_reward[tier] != nullptr) {
    BTN_reward[tier]->SetInteractable(true);
  }
  Shown(rewardReady_[tier], true);
  GM->AS_Unlock->Play();
  GM->OK_backLock = true;
  co_await WaitForSeconds(0.5f);
  GM->OK_backLock = false;
  Get_RaidReward();
}

void RaidMnger::Save_ResultRaidScore(float damage) {
  // Without a run behind it, as when the menu is opened from the lobby, a count leaves the best
  // score alone.
  if (!isRaidPlayed) {
    return;
  }
  isRaidPlayed = false;
  const int score = static_cast<int>(std::max(damage, 0.0f));
  if (kRaidBestScorePref.Count() < score) {
    kRaidBestScorePref.Set(score);
    NUM_bestScore = score;
    Write(TXT_raidBestScore, "BEST: " + Thousands(score));
  }
}

void RaidMnger::Get_RaidReward() {
  const int tier = NUM_raidReward;
  if (tier < 0 || tier >= kRaidTiers) {
    return;
  }
  GM->AS_ShieldOff->Play();
  // The tier is stored as paid before the prize is handed out, so another call cannot pay it
  // again. With two tiers paid, this pays index 2 and stores 3.
  NUM_raidReward = tier + 1;
  kRaidRewardPref.Set(NUM_raidReward);
  Shown(rewardPaid_[tier], true);
  Shown(rewardReady_[tier], false);
  if (BTN_reward[tier] != nullptr) {
    BTN_reward[tier]->SetInteractable(false);
  }
  GM->leaderboard->Set_WorldRankingScore(kRaidTierRankingPoints);
  PayPrize(RaidTierReward(tier));
}

void RaidMnger::Reset_plane() {
  OK_planeEquip = OK_droneEquip = false;
  Shown(OBJ_selectPlaneIcon, false);
  Shown(OBJ_selectDroneIcon, false);
  if (BTN_raidStart != nullptr) {
    BTN_raidStart->SetInteractable(false);
  }
}

// Unlike Reset_plane, this keeps the chosen drone.
void RaidMnger::RaidPlane_OFF() {
  OK_planeEquip = false;
  Shown(OBJ_selectPlaneIcon, false);
  if (BTN_raidStart != nullptr) {
    BTN_raidStart->SetInteractable(false);
  }
}

void RaidMnger::Raid_PlaneReset() {
  if (!RaidOpen()) {
    return;
  }
  // Cleared by hand because RaidLoad does not read the flags; the buff it does read, so that must
  // be stored before the call.
  OK_usedPlane = {};
  kRaidPlanePref.Set(0);
  kRaidBuffPref.Set(NextRaidBuff(NUM_raidBuff));
  RaidLoad();
}

void RaidMnger::Raid_Reset() {
  if (!RaidOpen()) {
    return;
  }
  // Moves on first, so a run still under way no longer matches and its damage is dropped.
  ++cycle_;
  kRaidRewardPref.Set(0);
  NUM_raidReward = 0;
  NUM_bossDamage = 0;
  // Zeroed together with NUM_bossDamage, so the count started below finds no gap to animate.
  shownDamage = 0;
  kRaidBossDamagePref.Set(0);
  BossHpCheck();
  Raid_PlaneReset();
}
