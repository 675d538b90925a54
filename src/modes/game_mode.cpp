/*
 * Runs a special mission from the choice of difficulty to the payout. Select_Difficulty copies the
 * chosen row's stage, energy and rewards into the shared game state and this component, BeginRun
 * starts the countdown or escape counter, and JudgeAtClear settles OK_missionComplete before
 * EndRun plays the result. GameMode_Result stores the day's outcome, pays the rewards and clears
 * the run's state. Cards and results count missions from 0, while the saved prefs count them from
 * 1, so the two are one apart throughout.
 */
#include "modes/game_mode.h"

#include <fmt/format.h>

#include "bosses/mission_boss.h"
#include "core/game_mnger.h"
#include "core/run_end.h"
#include "core/wallet.h"
#include "fighter/player.h"
#include "modes/mode_parts.h"
#include "modes/mode_prefs.h"
#include "modes/mode_rules.h"
#include "modes/reward_reveal.h"
#include "modes/special_mission_rules.h"
#include "online/leaderboard_manager.h"
#include "platform/engine/game_time.h"
#include "rewards/event_manager.h"
#include "rewards/event_mission.h"
#include "rewards/quest_manager.h"
#include "settings/localizing_mnger.h"
#include "shop/admob_ad_manager.h"

REGISTER_COMPONENT(GameMode);

namespace {

// Indexes OBJ_reward, rewardAmount_ and rewardBurst_, so the bound lists must keep this order.
// Icon_Coin is the mission's own coin reward, Icon_RunCoins the coins earned in flight.
enum RewardIcon : int { Icon_Gem, Icon_Medal, Icon_Coin, Icon_RunCoins };

}  // namespace

void GameMode::Bind(Binder& bind) {
  BIND(OBJ_startBtnLock, OBJ_selectMenu, OBJ_resultMenu, wonEmblem_, lostEmblem_,
       OBJ_selectDifficult, OBJ_reward, rewardAmount_, rewardBurst_, cardPlay_, cardCleared_,
       cardFailed_, TXT_sMissionResult, TXT_NeedEnergyMode, TXT_bossTimer, TXT_escape, timerPanel_,
       escapePanel_, Eff_Replay);
  OPERATIONS(&GameMode::Select_Difficulty, &GameMode::PlayBtn_Lock, &GameMode::sMission_RePlayAD);
}

void GameMode::OnStart() {
  Check_sMissionResult();
}

void GameMode::Check_sMissionResult() {
  // Exactly one of the three faces shows on each card: anything neither cleared nor failed counts
  // as still to play.
  for (int i = 0; i < kSpecialMissionCount; ++i) {
    NUM_sMissionResult[i] = DayStateOf(kSMissionResultPref[i + 1].Get());
    const bool cleared = NUM_sMissionResult[i] == DailyResult_Cleared;
    const bool failed = NUM_sMissionResult[i] == DailyResult_Failed;
    Shown(cardPlay_[i], !cleared && !failed);
    Shown(cardCleared_[i], cleared);
    Shown(cardFailed_[i], failed);
  }
}

void GameMode::Select_Difficulty(int diff) {
  const MissionDifficulty* row = MissionDifficultyOf(diff);
  if (row == nullptr) {
    return;
  }
  GM->AS_click->Play();
  // A difficulty above the fighter's grade can still be looked at: its energy, stage and rewards
  // are filled in below, but the lock shows, and NUM_modeDifficulty and the saved choice stay at
  // the last one allowed.
  const bool allowed = GM->NUM_PlayerGrade[GM->NUM_currentPlayer] >= row->grade;
  Shown(OBJ_startBtnLock, !allowed);
  if (allowed) {
    NUM_modeDifficulty = diff;
    if (GM->NUM_gameMode >= SMission_Mode1 && GM->NUM_gameMode <= SMission_Mode4) {
      kModeDifficultPref[GM->NUM_gameMode].Set(diff);
    }
  }
  GM->NUM_needEnergy = row->energy;
  Write(TXT_NeedEnergyMode, fmt::format("X{}", row->energy));
  for (int d = 0; d < kMissionDifficulties; ++d) {
    Shown(OBJ_selectDifficult[d], d == diff);
  }
  GM->NUM_currentLevel = row->stage;
  GM->NUM_currentDifficulty = row->difficulty;
  NUM_reward1 = row->gems;
  NUM_reward2 = row->medals;
  NUM_reward3 = row->coins;
  // A row shows either gems or coins beside the medals, never both, so the two icons can share one
  // place.
  const bool gems = row->gems > 0;
  Shown(OBJ_reward[Icon_Gem], gems);
  Shown(OBJ_reward[Icon_Coin], !gems);
  Shown(OBJ_reward[Icon_Medal], true);
  Shown(OBJ_reward[Icon_RunCoins], false);
  Write(rewardAmount_[Icon_Gem], std::to_string(row->gems));
  Write(rewardAmount_[Icon_Medal], std::to_string(row->medals));
  Write(rewardAmount_[Icon_Coin], std::to_string(row->coins));
  // The result screen moves these icons, so their places are set again at each choice.
  if (OBJ_reward[Icon_Medal] != nullptr) {
    OBJ_reward[Icon_Medal]->localPosition = {-160, 0, 0};
  }
  for (const int icon : {Icon_Gem, Icon_Coin}) {
    if (OBJ_reward[icon] != nullptr) {
      OBJ_reward[icon]->localPosition = {160, 0, 0};
    }
  }
}

void GameMode::PlayBtn_Lock() {
  GM->AS_cancel->Play();
  if (OBJ_startBtnLock != nullptr) {
    // Ends a shake still running, so that quick presses do not pile up on each other.
    KillTweens(OBJ_startBtnLock);
    ShakePosition(OBJ_startBtnLock, 1, 5, 10, 90, true);
  }
}

// Clears what the last run left before anything can count. Only the first and fourth missions need
// something started here.
void GameMode::BeginRun() {
  OK_missionComplete = false;
  NUM_escape = 0;
  if (GM->NUM_gameMode == SMission_Mode1) {
    RestartRoutine(&GameMode::Mode1_TimerStart);
  } else if (GM->NUM_gameMode == SMission_Mode4) {
    EscapeUI();
  }
}

Routine GameMode::Mode1_TimerStart() {
  // The full time stands on the label for 4.5 s before it starts to fall; the panel itself appears
  // after 3 s.
  remaining = kMissionTimeLimit;
  Write(TXT_bossTimer, Countdown(remaining));
  co_await WaitForSeconds(3);
  Shown(timerPanel_, true);
  co_await WaitForSeconds(1.5f);
  while (true) {
    if (remaining <= 0) {
      Write(TXT_bossTimer, Countdown(0));
      // Running out of time also ends in StageClear. What makes it a loss is OK_missionComplete,
      // still false unless Mode1_BossHpCheck has set it.
      GM->runEnd->StageClear();
      co_return;
    }
    remaining -= Time::Delta();
    Write(TXT_bossTimer, Countdown(remaining));
    co_await NextFrame();
  }
}

// Started by the mission's boss, which has registered its bar and itself.
Routine GameMode::Mode1_BossHpCheck() {
  // A bar not yet registered counts as a living boss; otherwise the mission would be won before
  // the boss appears.
  while (slider_Mode1BossHp == nullptr || slider_Mode1BossHp->Value() > 0) {
    co_await NextFrame();
  }
  // Set before the boss's destruction starts, so the clear that follows is judged as won even if
  // the countdown ends meanwhile.
  OK_missionComplete = true;
  if (GM->player) {
    GM->player->OK_shield = true;
  }
  if (OBJ_Mode1Boss) {
    if (auto* boss = OBJ_Mode1Boss->TryGet<EnemyBossMode_01>()) {
      boss->StartRoutine(&EnemyBossMode_01::BossDestroy);
    }
  }
}

void GameMode::EscapeUI() {
  Shown(escapePanel_, false);
  CallAfter(3, &GameMode::On_EscapeUI);
}

void GameMode::On_EscapeUI() {
  Write(TXT_escape, GM->LocalMng->STR_sMission[6] + " 0/5");
  Shown(escapePanel_, true);
}

void GameMode::Mode4_escapeCheck() {
  // Escapes past the limit are ignored, so StageClear is called from here once a run.
  if (NUM_escape >= kMissionEscapes) {
    return;
  }
  ++NUM_escape;
  Write(TXT_escape, fmt::format("{} {}/5", GM->LocalMng->STR_sMission[6], NUM_escape));
  GM->AS_Rocket->Play();
  if (NUM_escape >= kMissionEscapes) {
    GM->runEnd->StageClear();
  }
}

// The first mission keeps the verdict of Mode1_BossHpCheck. The fourth is won if fewer than
// kMissionEscapes got away, and any other mode is won by reaching the clear.
bool GameMode::JudgeAtClear() {
  if (GM->NUM_gameMode != SMission_Mode1) {
    OK_missionComplete = GM->NUM_gameMode != SMission_Mode4 || NUM_escape < kMissionEscapes;
  }
  return OK_missionComplete;
}

void GameMode::EndRun() {
  StopBossTimer();
  StartRoutine(&GameMode::GameMode_Result);
}

void GameMode::StopBossTimer() {
  StopRoutine(&GameMode::Mode1_TimerStart);
  StopRoutine(&GameMode::Mode1_BossHpCheck);
}

Routine GameMode::GameMode_Result() {
  // Copied before the first wait, so the rest of the routine works with the values this run ended
  // on.
  const int mission = GM->NUM_gameMode;
  const int coins = GM->NUM_earnedCoins;
  GM->OK_backLock = true;
  GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  GM->GS = GameState::SpecialMissionSelect;
  Shown(OBJ_selectMenu, false);
  for (auto& icon : OBJ_reward) {
    Shown(icon, false);
  }
  co_await WaitForSeconds(0.2f);
  Shown(OBJ_resultMenu, true);
  const auto reveal = [this](int icon) {
    Shown(OBJ_reward[icon], true);
    GM->AS_enemyMissileDamage->Play();
    RevealBurst(OBJ_reward[icon], rewardBurst_[icon]);
  };
  const bool complete = OK_missionComplete;
  // Stored ahead of the payout, so a result cut off during the reveals still counts as the day's
  // flight. The mission number indexes the prefs directly, as they count from 1.
  if (mission >= SMission_Mode1 && mission <= SMission_Mode4) {
    kSMissionResultPref[mission].Set(complete ? DailyResult_Cleared : DailyResult_Failed);
  }
  Write(TXT_sMissionResult, GM->LocalMng->STR_sMission[complete ? 3 : 4]);
  Shown(wonEmblem_, complete);
  Shown(lostEmblem_, !complete);
  Write(rewardAmount_[Icon_RunCoins], std::to_string(coins));
  if (complete) {
    const bool gems = NUM_reward1 > 0;
    const int second = gems ? Icon_Gem : Icon_Coin;
    // Medals go left, gems or mission coins in the middle and run coins right; a lost mission
    // shows run coins alone in the middle.
    if (OBJ_reward[Icon_Medal] != nullptr) {
      OBJ_reward[Icon_Medal]->localPosition = {-350, 0, 0};
    }
    if (OBJ_reward[second] != nullptr) {
      OBJ_reward[second]->localPosition = {0, 0, 0};
    }
    if (OBJ_reward[Icon_RunCoins] != nullptr) {
      OBJ_reward[Icon_RunCoins]->localPosition = {350, 0, 0};
    }
    co_await WaitForSeconds(0.2f);
    if (gems) {
      reveal(Icon_Gem);
      co_await WaitForSeconds(0.2f);
      reveal(Icon_Medal);
      GM->wallet->GemEarnedCounting(NUM_reward1);
    } else {
      reveal(Icon_Medal);
      co_await WaitForSeconds(0.2f);
      reveal(Icon_Coin);
    }
    // Medals won here also raise the world ranking score by the same number.
    if (NUM_reward2 > 0) {
      GM->wallet->MedalEarned(NUM_reward2);
      GM->leaderboard->Set_WorldRankingScore(NUM_reward2);
    }
    co_await WaitForSeconds(0.2f);
    Shown(OBJ_reward[Icon_RunCoins], true);
    if (coins > 0) {
      reveal(Icon_RunCoins);
    }
    // Mission and run coins are paid as one sum, so the counter runs once: 300 and 120 count up by
    // 420.
    if (NUM_reward3 + coins > 0) {
      GM->wallet->CoinEarnedCounting(NUM_reward3 + coins);
    }
    GM->questManager->Check_Quest(QuestCounter_SpecialMission);
    GM->questManager->Set_Quest();
    GM->eventManager->newYear->AddProgress(NewYearMission_SpecialMission, 1);
  } else {
    co_await WaitForSeconds(0.2f);
    if (OBJ_reward[Icon_RunCoins] != nullptr) {
      OBJ_reward[Icon_RunCoins]->localPosition = {0, 0, 0};
    }
    // The run's coins are kept even when the mission is lost; at zero the icon shows without its
    // burst.
    Shown(OBJ_reward[Icon_RunCoins], true);
    if (coins > 0) {
      reveal(Icon_RunCoins);
      GM->wallet->CoinEarnedCounting(coins);
    }
  }
  OK_missionComplete = false;
  co_await WaitForSeconds(0.2f);
  GM->OBJ_IconBtn[IconBtn_Back]->Show();
  GM->OBJ_IconBtn[IconBtn_MapBack]->Show();
  GM->OK_backLock = false;
  co_await WaitForSeconds(0.5f);
  Shown(timerPanel_, false);
  Shown(escapePanel_, false);
  NUM_escape = 0;
  // Reads the outcome saved above back into the mission cards.
  Check_sMissionResult();
}

void GameMode::sMission_RePlayAD(int num) {
  if (num < 0 || num >= kSpecialMissionCount) {
    return;
  }
  // Remembered here because sMission_RePlay takes no argument and reads its mission from this
  // field.
  NUM_currentSMission = num;
  GM->adMnger->ShowRewardedAd(AdReward_SpecialMissionReplay);
}

void GameMode::sMission_RePlay() {
  const int num = NUM_currentSMission;
  // Only a failed mission can be opened again; a cleared or open one is left as it is.
  if (num < 0 || num >= kSpecialMissionCount || NUM_sMissionResult[num] != DailyResult_Failed) {
    return;
  }
  NUM_sMissionResult[num] = DailyResult_Open;
  kSMissionResultPref[num + 1].Set(DailyResult_Open);
  Shown(cardPlay_[num], true);
  Shown(cardCleared_[num], false);
  Shown(cardFailed_[num], false);
  GM->AS_ShieldOff->Play();
  Shown(Eff_Replay, true);
}

// Opens all four missions again, whatever their outcome, in memory and in the prefs.
void GameMode::Reset_sMission() {
  for (int i = 0; i < kSpecialMissionCount; ++i) {
    NUM_sMissionResult[i] = DailyResult_Open;
    kSMissionResultPref[i + 1].Set(DailyResult_Open);
  }
  Check_sMissionResult();
}
