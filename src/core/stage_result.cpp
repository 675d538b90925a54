/*
 * Settles a finished campaign run, then plays its result on the stage panel. Go_Result switches
 * the panel over and, for a victory, has SettleVictory write the mission flags and the clear
 * record and hand out the rewards before the ShowVictory routine starts. That routine receives a
 * Victory snapshot with the flags before and after the run, so it can animate just the difference.
 * OK_firstClear carries the first-clear decision from the settlement to the reward icons.
 * ShowPanel locks the back button, and both routines release it through Finish.
 */
#include "core/stage_result.h"

#include "core/coin_ad_offer.h"
#include "core/game_mnger.h"
#include "core/level_select.h"
#include "core/run_end.h"
#include "core/stage_map.h"
#include "core/tutorial.h"
#include "core/wallet.h"
#include "online/social_mnger.h"
#include "settings/sound.h"
#include "settings/vibration.h"
#include "shop/admob_ad_manager.h"
#include "shop/growth_pack.h"

REGISTER_COMPONENT(StageResult);

namespace {

constexpr int kMissions = 3;
constexpr int kFirstCoinAdStage = 5;

// When the counters start to run, which is about when the rewards appear.
constexpr float kCountDelay = 1.2f;

// Indexed by mission: enemies the player destroyed, health left, coins collected. PercentOf gives
// 0 when a total is 0, so a stage that offered no coins counts as 0 percent.
std::array<int, kMissions> RunPercents() {
  return {PercentOf(GM->NUM_PlayerDestroyEnemies, GM->NUM_allEnemies),
          PercentOf(GM->Slider_playerHp->Value(), GM->Slider_playerHp->Max()),
          PercentOf(GM->NUM_earnedCoins, GM->NUM_GetCoinsMission)};
}

// Adds this run's missions to a copy of the record and never takes a flag away. With goals of 50
// and percents of 60, 40 and 50, missions 0 and 2 are set and mission 1 keeps what it had.
MissionRecord WithMissionsMet(MissionRecord record, const std::array<int, kMissions>& percents) {
  const int difficulty = GM->NUM_currentDifficulty;
  // A goal of 100 for the second mission asks that no damage was taken at all, so ending the run
  // with full health is not enough.
  const std::array met = {
      percents[0] >= GM->bonusMission1,
      GM->bonusMission2 == 100 ? !GM->OK_playerDamage : percents[1] >= GM->bonusMission2,
      percents[2] >= GM->bonusMission3};
  bool all = true;
  for (int mission = 0; mission < kMissions; ++mission) {
    if (met[mission]) {
      record.SetDone(difficulty, mission);
    }
    // Asks the record and not this run, so the three missions may be met over several runs.
    all = all && record.IsDone(difficulty, mission);
  }
  if (all) {
    record.SetDone(difficulty, MissionRecord::kAllClear);
  }
  return record;
}

bool IsNewlyDone(const MissionRecord& before, const MissionRecord& after, int mission) {
  return after.IsDone(GM->NUM_currentDifficulty, mission) &&
         !before.IsDone(GM->NUM_currentDifficulty, mission);
}

// Gems are added to the caller's sum, to be paid together with the first-clear gems; keys and
// medals go to the wallet at once.
void PayAllMissions(int amount, int& gems) {
  if (GM->NUM_currentDifficulty == Difficulty_Hard) {
    gems += amount;
  } else if (GM->NUM_currentDifficulty == Difficulty_Normal) {
    GM->wallet->MedalEarned(amount);
  } else if (PaysDroneKey(GM->NUM_currentLevel)) {
    GM->wallet->AddDroneKeys(amount);
  } else {
    GM->wallet->AddPlaneKeys(amount);
  }
}

}  // namespace

void StageResult::Bind(Binder& bind) {
  BIND(victoryHeader_, defeatHeader_, resultDone_, resultStar_, Eff_missionClear, rewardBursts_);
}

// SettleVictory runs as an argument, so everything is stored before the routine exists to wait on
// anything. OK_firstClear is reset up front because a defeat never reaches the code that sets it.
void StageResult::Go_Result(bool OK_Victory) {
  OK_firstClear = false;
  ShowPanel(OK_Victory);
  if (OK_Victory) {
    StartRoutine(&StageResult::ShowVictory, SettleVictory());
    GM->social->Event_StageComplete();
  } else {
    GM->wallet->CoinEarnedCounting(GM->NUM_earnedCoins, 0.3f);
    StartRoutine(&StageResult::ShowDefeat);
    // A run the player gave up is not reported as a failed stage.
    if (!GM->OK_giveUp) {
      GM->social->Event_StageFail();
    }
  }
  GM->runEnd->TallyRun();
}

void StageResult::ShowPanel(bool victory) {
  StagePanel& panel = *GM->stagePanel;
  GM->OK_backLock = true;
  GM->GS = GameState::MapSelectMenu;
  GM->coinAd->Close_CoinAdPopup();
  panel.OBJ_SelectMenu->Hide();
  panel.OBJ_ResultMenu->Show();
  victoryHeader_->SetActive(victory);
  defeatHeader_->SetActive(!victory);
  resultDone_->Hide();
  GM->wallet->ShowPlusButtons(false);
  for (int icon = 0; icon < kRewardIconCount; ++icon) {
    panel.OBJ_rewardIcon[icon]->Hide();
    panel.OBJ_rewardCheck[icon]->Hide();
  }
  panel.rewardAmounts[RewardIcon_RunCoins]->SetNumber(GM->NUM_earnedCoins);
}

// The old flags must be parsed before the new ones are stored, as the difference decides what is
// paid. Example: a first Easy clear of stage 7 with 300 run coins and two new missions pays 300 +
// 2 * 10 + 640 = 960 coins.
StageResult::Victory StageResult::SettleVictory() {
  LevelSelect& stage = *GM->stagePanel->stage;
  const MissionTerms terms = MissionTermsOf(stage.NUM_level, GM->NUM_currentDifficulty);
  Victory victory{.before = MissionRecord::Parse(stage.Missions().Get()),
                  .percents = RunPercents(),
                  .offersCoinAd = GM->NUM_lastClearLevel >= kFirstCoinAdStage};
  victory.after = WithMissionsMet(victory.before, victory.percents);
  stage.Missions().Set(victory.after.Stored());
  stage.ShowMissionRing();

  int coins = GM->NUM_earnedCoins;
  int gems = 0;
  for (int mission = 0; mission < kMissions; ++mission) {
    coins += IsNewlyDone(victory.before, victory.after, mission) ? terms.coinsEach : 0;
  }
  if (IsNewlyDone(victory.before, victory.after, MissionRecord::kAllClear)) {
    PayAllMissions(terms.allClear, gems);
  }
  // The record holds the highest cleared difficulty plus one. With 1 stored, Normal (1) is a first
  // clear and a replay of Easy (0) is not. Must be read before PayFirstClear raises it.
  OK_firstClear = stage.Record().Get() <= GM->NUM_currentDifficulty;
  if (OK_firstClear) {
    PayFirstClear(coins, gems);
  }
  GM->wallet->CoinEarnedCounting(coins, kCountDelay);
  if (gems > 0) {
    GM->wallet->GemEarnedCounting(gems, kCountDelay);
  }
  return victory;
}

// Coins and gems go into the caller's sums, while pieces go straight to the wallet. Plane and
// drone numbers of a stage count from 1, the wallet's from 0.
void StageResult::PayFirstClear(int& coins, int& gems) {
  LevelSelect& stage = *GM->stagePanel->stage;
  const int difficulty = GM->NUM_currentDifficulty;
  const FirstClearReward reward = FirstClearRewardOf(stage.NUM_level, difficulty);
  stage.Record().Set(difficulty + 1);
  GM->stageMap->NoteFirstClear(stage);
  coins += reward.coins;
  if (difficulty == Difficulty_Easy) {
    GM->wallet->AddPlanePieces(stage.NUM_rewardAirplane - 1, reward.planePieces);
    GM->growthPack->NoteFirstClear(stage.NUM_level);
  } else if (difficulty == Difficulty_Normal) {
    GM->wallet->AddDronePieces(stage.NUM_rewardDrone - 1, reward.dronePieces);
  } else {
    gems += stage.NUM_rewardGem;
  }
}

Routine StageResult::ShowVictory(Victory victory) {
  GM->sound->BgmPlay(Bgm_Lobby, 0.6f, 0.5f);
  GM->AS_respwan->Play();
  for (int star = 0; star < std::ssize(resultStar_); ++star) {
    resultStar_[star]->SetActive(star < GM->stagePanel->stage->savedStar);
  }
  // Shows the old flags first, so that ShowMissions can mark the new ones one by one.
  GM->stagePanel->Mission_Check(victory.before);
  co_await WaitForSeconds(0.5f);
  co_await ShowMissions(victory);
  co_await WaitForSeconds(0.3f);
  co_await ShowRewards();
  if (victory.offersCoinAd) {
    co_await WaitForSeconds(0.5f);
    GM->coinAd->Go_CoinAdPopup();
  }
  co_await WaitForSeconds(GM->OK_coinAdPopup ? 1.5f : 0.5f);
  Finish();
  FollowUpVictory();
}

Routine StageResult::ShowMissions(Victory victory) {
  StagePanel& panel = *GM->stagePanel;
  for (int mission = 0; mission < MissionRecord::kFlagsOfDifficulty; ++mission) {
    if (!IsNewlyDone(victory.before, victory.after, mission)) {
      continue;
    }
    GM->AS_enemyMissileDamage->Play();
    Eff_missionClear[mission]->Restart();
    panel.MarkMission(mission, true);
    // Vibrates for the third mission and for the all-clear flag.
    if (mission >= kMissions - 1) {
      Vibration::CreateOneShot(10, 30);
    }
    if (mission < kMissions) {
      co_await WaitForSeconds(0.2f);
    }
  }
  // Appends to the text already in the line, so Mission_Check must have rewritten it for this
  // result; otherwise percents would pile up.
  for (int mission = 0; mission < kMissions; ++mission) {
    Label& line = *panel.TXT_mission[mission];
    line.SetText(
        fmt::format("{} <color=#FF6B00>({}%)</color>", line.Text(), victory.percents[mission]));
  }
}

Routine StageResult::ShowRewards() {
  constexpr float kApart = 400;
  std::vector<RewardIcon> icons;
  if (OK_firstClear && GM->NUM_currentDifficulty == Difficulty_Hard) {
    icons = {RewardIcon_Gems};
  } else if (OK_firstClear) {
    icons = {GM->NUM_currentDifficulty == Difficulty_Easy ? RewardIcon_PlanePieces
                                                          : RewardIcon_DronePieces,
             RewardIcon_Coins};
  }
  // Centres the row, with the run's coins as its last icon. Two icons start at -400, so the three
  // stand at -400, 0 and 400; with no first clear the run's coins stand alone at 0.
  float x = -kApart * static_cast<float>(icons.size()) / 2;
  for (const RewardIcon icon : icons) {
    ShowRewardIcon(icon, x);
    x += kApart;
    co_await WaitForSeconds(0.13f);
  }
  ShowRewardIcon(RewardIcon_RunCoins, x);
}

void StageResult::ShowRewardIcon(RewardIcon icon, float x) {
  Object* shown = GM->stagePanel->OBJ_rewardIcon[icon];
  GM->AS_enemyMissileDamage->Play();
  shown->localPosition.x = x;
  shown->Show();
  rewardBursts_[icon]->Restart();
  PunchScale(shown, {-0.2f, -0.2f, 0}, 0.3f);
}

Routine StageResult::ShowDefeat() {
  Object* runCoins = GM->stagePanel->OBJ_rewardIcon[RewardIcon_RunCoins];
  runCoins->localPosition.x = 0;
  runCoins->Show();
  // An empty record leaves the mission lines unmarked after a defeat.
  GM->stagePanel->Mission_Check({});
  co_await WaitForSeconds(0.8f);
  Finish();
}

void StageResult::Finish() {
  GM->OK_backLock = false;
  GM->OBJ_IconBtn[IconBtn_Back]->Show();
  GM->wallet->ShowPlusButtons(true);
  resultDone_->Show();
}

// The test is for equality, so the ad check comes again with each victory while the last cleared
// stage is still the third.
void StageResult::FollowUpVictory() const {
  constexpr int kFirstStageWithAds = 3;
  if (GM->NUM_lastClearLevel == kFirstStageWithAds) {
    GM->adMnger->Check_AdRemove();
  }
  GM->tutorial->FollowUpVictory();
}
