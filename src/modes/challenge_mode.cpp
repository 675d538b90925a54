/*
 * Runs the daily challenges from the draw to the pay, with three slots kept in arrays indexed 0 to
 * 2 and in prefs indexed 1 to 3. Challenge_Reset draws a new day into the prefs, and
 * StartChallenge loads them and redraws the cards. Challenge_MissionCheck sets the targets,
 * Select_Plane and Select_Drone fill the picks, GameStart_Challenge takes off, and EndRun starts
 * Challenge_Result. NUM_tempDiifcult names the open slot between those calls, while
 * GM->NUM_challenge carries the flown one, counted from 1, into the result. A challenge is saved
 * as failed at take-off and turns cleared only when its result has been paid.
 */
#include "modes/challenge_mode.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/craft.h"
#include "core/game_mnger.h"
#include "core/palette.h"
#include "core/reward_panel.h"
#include "core/stage_start.h"
#include "core/wallet.h"
#include "hangar/hangar_prefs.h"
#include "hangar/hangar_rules.h"
#include "modes/challenge_rules.h"
#include "modes/mode_menus.h"
#include "modes/mode_parts.h"
#include "modes/mode_prefs.h"
#include "modes/mode_rules.h"
#include "modes/raid_mnger.h"
#include "online/leaderboard_manager.h"
#include "online/social_mnger.h"
#include "platform/engine/random.h"
#include "rewards/event_manager.h"
#include "rewards/event_mission.h"
#include "rewards/quest_manager.h"
#include "settings/localizing_mnger.h"
#include "shop/admob_ad_manager.h"
#include "shop/medal_shop.h"

REGISTER_COMPONENT(ChallengeMode);

namespace {

constexpr Color kMissionGrey{180 / 255.0f, 190 / 255.0f, 200 / 255.0f, 1};
constexpr Color kMissionGreen{0, 1, 0, 1};

// Only x changes, so the height set in the scene stays. The same icon sits at different places
// before and after a run (icon 0 at 0, then at -200), so each layout has to set its own x.
void PlaceX(const Ref<Object>& part, float x) {
  if (part != nullptr) {
    part->Show();
    part->localPosition.x = x;
  }
}

}  // namespace

void ChallengeMode::Bind(Binder& bind) {
  BIND(IMG_challengePlane, IMG_challengeDrone, planeHint_, droneHint_, BTN_challengeStart,
       TXT_challengeStage, OBJ_ChallengeComplete, OBJ_ChallengeFaild, replayButton_, IMG_buff,
       IMG_buffDrone, TXT_currentLevel, TXT_challengeMission, TXT_MissionReward,
       OBJ_missionComplete, OBJ_challengeReward, rewardReceived_, runCoins_, pieceFighter_,
       pieceDrone_, OBJ_PlaneSelectMenu, OBJ_CompleteMenu, resultCaption_, Eff_challengeClear,
       Eff_missionClear, Eff_challengeReplay);
  OPERATIONS(&ChallengeMode::Challenge_RePlayAD, &ChallengeMode::Reset_plane);
}

void ChallengeMode::OnStart() {
  StartChallenge();
}

// Rebuilds the whole state from the prefs, so whatever changes a day must have saved it before
// calling this, or the old values come back.
void ChallengeMode::StartChallenge() {
  for (int i = 0; i < 3; ++i) {
    const int n = i + 1;
    // A saved stage outside the campaign is pulled into 0 to kStageCount before it is shown or
    // flown.
    NUM_challengeStage[i] = std::clamp(kChallengeStagePref[n].Get(), 0, kStageCount);
    Write(TXT_challengeStage[i],
          fmt::format("{} {}", GM->LocalMng->STR_challenge[2], NUM_challengeStage[i]));
    NUM_buffPlane[i] = kChallengeBuffPref[n].Index(kCraftCount);
    // 1 means the coin mission; whatever else is saved counts as the fixed one.
    NUM_randomMission[i] = kChallengeRandomMissionPref[n].Get() == 1 ? 1 : 0;
    NUM_challengeDone[i] = DayStateOf(kChallengeDonePref[n].Get());
    // The marks follow from the day state alone: failed shows its mark with the replay button,
    // cleared shows its own mark, and an open challenge shows none of the three.
    Shown(OBJ_ChallengeFaild[i], NUM_challengeDone[i] == DailyResult_Failed);
    Shown(replayButton_[i], NUM_challengeDone[i] == DailyResult_Failed);
    Shown(OBJ_ChallengeComplete[i], NUM_challengeDone[i] == DailyResult_Cleared);
    if (IMG_buff[i] != nullptr) {
      IMG_buff[i]->sprite = IMG_AirplanePiece(NUM_buffPlane[i]);
    }
    if (IMG_buffDrone[i] != nullptr) {
      IMG_buffDrone[i]->sprite = IMG_DronePiece(NUM_buffPlane[i]);
    }
  }
  NUM_Challenge2Reward = kChallengeRewardPiecePref.Index(kCraftCount);
  Check_MedalReward();
}

// Only the bonus is kept here; the panel and the result both add the base of 6. With last cleared
// stage 47 the bonus is 4, so each met mission pays 10. The bonus stops growing at 10, which makes
// 16.
void ChallengeMode::Check_MedalReward() {
  addMedal = ChallengeMedalBonus(GM->NUM_lastClearLevel);
}

// Saves the new stages but leaves the labels alone; StartChallenge writes those. With last cleared
// stage 35 the third stage falls in 32 to 35: say 34, then 28 after a gap of 6, then 21 after a
// gap of 7.
void ChallengeMode::Set_ChallengeStage() {
  const auto stages = DrawChallengeStages(GM->NUM_lastClearLevel);
  for (int i = 0; i < 3; ++i) {
    NUM_challengeStage[i] = stages[i];
    kChallengeStagePref[i + 1].Set(stages[i]);
  }
  // A save that has never had a daily reset gets its buff fighters with its first stages.
  if (!kChallengeBuffPref[1].Exists()) {
    Challenge_RandomBuff();
  }
}

void ChallengeMode::Challenge_RandomBuff() {
  const int level = GM->NUM_lastClearLevel;
  // The unlock prefs count from 1, so 6 and 8 are the fighters with index 5 and 7. With last
  // cleared stage 25 and only the first of them owned, the draw is from 0, 1, 2, 3 and 5, without
  // repeats.
  NUM_buffPlane = DrawChallengeBuffs(ChallengeBuffCandidates(level, kPlayerUnlockPref[6].Get() >= 1,
                                                             kPlayerUnlockPref[8].Get() >= 1));
  for (int i = 0; i < 3; ++i) {
    kChallengeBuffPref[i + 1].Set(NUM_buffPlane[i]);
    if (IMG_buff[i] != nullptr) {
      IMG_buff[i]->sprite = IMG_AirplanePiece(NUM_buffPlane[i]);
    }
    if (IMG_buffDrone[i] != nullptr) {
      IMG_buffDrone[i]->sprite = IMG_DronePiece(NUM_buffPlane[i]);
    }
  }
}

// Starts a new day. Everything drawn before StartChallenge is written to its pref as well as to
// its field, because StartChallenge reads the prefs again.
void ChallengeMode::Challenge_Reset() {
  Set_ChallengeStage();
  for (int i = 0; i < 3; ++i) {
    NUM_challengeDone[i] = DailyResult_Open;
    kChallengeDonePref[i + 1].Set(DailyResult_Open);
    Shown(OBJ_ChallengeFaild[i], false);
    Shown(replayButton_[i], false);
    Shown(OBJ_ChallengeComplete[i], false);
  }
  for (auto& received : rewardReceived_) {
    Shown(received, false);
  }
  // An index from 0 to 3 while the last cleared stage is below 60, from 0 to 7 after that. It is
  // saved so that the piece promised on the panel is the one paid later, even after a restart.
  NUM_Challenge2Reward = DrawChallengePiece(GM->NUM_lastClearLevel);
  kChallengeRewardPiecePref.Set(NUM_Challenge2Reward);
  for (int i = 0; i < 3; ++i) {
    NUM_challengePlane[i] = 0;
    kChallengePlanePref[i + 1].Set(0);
    // The upper bound is excluded, so this gives 0 for the fixed third mission or 1 for the coin
    // mission.
    NUM_randomMission[i] = Random::Int(0, 2);
    kChallengeRandomMissionPref[i + 1].Set(NUM_randomMission[i]);
  }
  StartChallenge();
  // Comes after StartChallenge, which has just loaded the previous buff fighters; the draw
  // replaces them in the fields, the prefs and the pictures.
  Challenge_RandomBuff();
  // The medal shop sells for the challenges' medals and turns its day with them.
  GM->medalShop->MedalShop_Reset();
}

// Prepares the panel of the challenge in NUM_tempDiifcult with no craft picked. It also leaves the
// targets in GM and the mission texts in the labels, and Challenge_Result reads both, so it has to
// run before a result is played.
void ChallengeMode::Challenge_MissionCheck() {
  NUM_challengePlane = {};
  NUM_challengeDrone = 0;
  OK_planeEquip = OK_droneEquip = false;
  Shown(IMG_challengePlane, false);
  Shown(IMG_challengeDrone, false);
  Shown(planeHint_, true);
  Shown(droneHint_, true);
  GM->raid->Reset_plane();
  if (BTN_challengeStart != nullptr) {
    BTN_challengeStart->SetInteractable(false);
  }
  const int i = std::clamp(NUM_tempDiifcult, 0, 2);
  // 70, 80 or 90 for the three challenges. All the percentage missions of one challenge share it.
  const int target = ChallengeTarget(i);
  const LocalizingMnger& texts = *GM->LocalMng;
  Write(TXT_currentLevel, fmt::format("{} {} ", texts.STR_gameMenu[0], NUM_challengeStage[i]));
  GM->bonusMission1 = GM->bonusMission2 = GM->bonusMission3 = target;
  std::array<std::string, 3> missions{
      texts.STR_bonusMission1_1 + std::to_string(target) + texts.STR_bonusMission1_2,
      texts.STR_bonusMission2_1 + std::to_string(target) + texts.STR_bonusMission2_2,
      texts.STR_bonusMission3_1 + std::to_string(target) + texts.STR_bonusMission3_2};
  // The coin text stands in the third place by default; a day with the fixed mission replaces it.
  // The cases here must match those in ThirdMissionMet, or the panel would ask for one thing and
  // the result judge another.
  if (NUM_randomMission[i] == 0) {
    switch (i) {
      case 0:
        missions[2] = texts.STR_challengeMission[5];
        break;
      case 1:
        missions[2] = texts.STR_challengeMission[4];
        break;
      default:
        // Kept in the field because ThirdMissionMet compares the flown drone with it after the
        // run. Last cleared stage 75 asks for grade 2.
        NUM_challenge3Mission3 = ChallengeDroneGrade(GM->NUM_lastClearLevel);
        missions[2] = texts.STR_challengeMission[9] +
                      std::string(GradeLetter(NUM_challenge3Mission3)) +
                      texts.STR_challengeMission[3];
        break;
    }
  }
  for (int m = 0; m < 3; ++m) {
    Write(TXT_challengeMission[m], missions[m]);
    if (TXT_challengeMission[m] != nullptr) {
      TXT_challengeMission[m]->color = kMissionGrey;
    }
    // Must stay the same sum as medalsEach in Challenge_Result, so that the medals promised are
    // the medals paid.
    Write(TXT_MissionReward[m], std::to_string(addMedal + 6));
  }
  // PlaceX only ever shows icons, so those of the challenge opened before have to be hidden first.
  for (auto& icon : OBJ_challengeReward) {
    Shown(icon, false);
  }
  // Icon 0 belongs to the first challenge's coins, 1 and 2 to the second's fighter and drone
  // pieces, and 3 to the third's gems. Icon 4, the run's own coins, appears only in the result.
  switch (i) {
    case 0:
      PlaceX(OBJ_challengeReward[0], 0);
      break;
    case 1:
      PlaceX(OBJ_challengeReward[1], -200);
      PlaceX(OBJ_challengeReward[2], 200);
      if (pieceFighter_ != nullptr) {
        pieceFighter_->sprite = IMG_AirplanePiece(NUM_Challenge2Reward);
      }
      if (pieceDrone_ != nullptr) {
        pieceDrone_->sprite = IMG_DronePiece(NUM_Challenge2Reward);
      }
      break;
    default:
      PlaceX(OBJ_challengeReward[3], 0);
      break;
  }
  Shown(OBJ_PlaneSelectMenu, true);
  Shown(OBJ_CompleteMenu, false);
  for (auto& mark : OBJ_missionComplete) {
    Shown(mark, false);
  }
}

// Gives 0 when nothing has been picked, and 0 is also a real fighter, so callers need to look at
// OK_planeEquip first.
int ChallengeMode::PlaneOfOpenChallenge() const {
  return NUM_challengePlane[std::clamp(NUM_tempDiifcult, 0, 2)];
}

// Files the fighter under the open challenge. The start button is enabled by whichever pick comes
// second: each of the two methods sets its own flag and then tests the other's.
void ChallengeMode::Select_Plane(int fighter) {
  NUM_challengePlane[std::clamp(NUM_tempDiifcult, 0, 2)] = fighter;
  OK_planeEquip = true;
  if (IMG_challengePlane != nullptr) {
    IMG_challengePlane->sprite = IMG_AirplanePiece(fighter);
    IMG_challengePlane->object->Show();
  }
  Shown(planeHint_, false);
  if (BTN_challengeStart != nullptr) {
    BTN_challengeStart->SetInteractable(OK_droneEquip);
  }
}

// One drone field serves all three challenges, since no record is kept of which drone flew which.
void ChallengeMode::Select_Drone(int drone) {
  NUM_challengeDrone = drone;
  OK_droneEquip = true;
  if (IMG_challengeDrone != nullptr) {
    IMG_challengeDrone->sprite = IMG_DronePiece(drone);
    IMG_challengeDrone->object->Show();
  }
  Shown(droneHint_, false);
  if (BTN_challengeStart != nullptr) {
    BTN_challengeStart->SetInteractable(OK_planeEquip);
  }
}

// Expects both craft to be picked; the start button stays disabled until they are. The slot is
// copied into GM here because the flight and its result work from GM.
void ChallengeMode::GameStart_Challenge() {
  const int i = std::clamp(NUM_tempDiifcult, 0, 2);
  const int n = i + 1;
  // Cleared for each run, since Challenge_Result takes the losing path unless this has become
  // true.
  OK_victory = false;
  GM->OK_challengeMode = true;
  GM->NUM_challenge = n;
  GM->NUM_currentLevel = NUM_challengeStage[i];
  GM->NUM_currentDifficulty = Difficulty_Challenge;
  // ThirdMissionMet takes the flown drone from here, as NUM_challengeDrone is cleared whenever a
  // panel is opened.
  GM->NUM_tempUiDrone = NUM_challengeDrone;
  // Paired with ReturnLentCraft in ChallengeEnd.
  GM->LendCraft(NUM_challengePlane[i], NUM_challengeDrone);
  // Saved one higher than the index so that 0 can mean no fighter: fighter 2 is saved as 3. The
  // picker uses this to refuse the same fighter for another challenge that day.
  kChallengePlanePref[n].Set(NUM_challengePlane[i] + 1);
  // Counted as failed from take-off, so a run that is broken off and never reaches its result
  // stays failed after a restart.
  NUM_challengeDone[i] = DailyResult_Failed;
  kChallengeDonePref[n].Set(DailyResult_Failed);
  GM->stageStart->GameStart_NotStageMode();
}

void ChallengeMode::Challenge_RePlayAD(int diff) {
  if (diff < 0 || diff > 2) {
    return;
  }
  // Remembers which challenge the ad is for; Challenge_RePlay takes no argument and reads it from
  // here.
  NUM_tempDiifcult = diff;
  GM->adMnger->ShowRewardedAd(AdReward_ChallengeReplay);
}

// Does nothing unless the remembered challenge is failed, so a second call cannot reopen it twice
// and a cleared one stays cleared.
void ChallengeMode::Challenge_RePlay() {
  const int i = NUM_tempDiifcult;
  if (i < 0 || i > 2 || NUM_challengeDone[i] != DailyResult_Failed) {
    return;
  }
  GM->AS_ShieldOff->Play();
  NUM_challengeDone[i] = DailyResult_Open;
  kChallengeDonePref[i + 1].Set(DailyResult_Open);
  Shown(OBJ_ChallengeFaild[i], false);
  Shown(replayButton_[i], false);
  // Frees the fighter too; with the pref left as it was, the picker would still show it as used
  // today.
  NUM_challengePlane[i] = 0;
  kChallengePlanePref[i + 1].Set(0);
  // Over the card that opened again.
  if (Eff_challengeReplay != nullptr && OBJ_ChallengeFaild[i] != nullptr) {
    Eff_challengeReplay->SetPosition(OBJ_ChallengeFaild[i]->Position());
    // Hidden first so that Show switches the effect on anew even if an earlier replay left it
    // visible.
    Eff_challengeReplay->Hide();
    Eff_challengeReplay->Show();
  }
}

// Takes the panel back to the empty pick cards. The picked indexes stay in their fields, but with
// both flags down they no longer count as picks.
void ChallengeMode::Reset_plane() {
  OK_planeEquip = OK_droneEquip = false;
  Shown(IMG_challengePlane, false);
  Shown(IMG_challengeDrone, false);
  Shown(planeHint_, true);
  Shown(droneHint_, true);
  Shown(Eff_missionClear, false);
  Shown(Eff_challengeClear, false);
  if (BTN_challengeStart != nullptr) {
    BTN_challengeStart->SetInteractable(false);
  }
  Shown(OBJ_PlaneSelectMenu, true);
  Shown(OBJ_CompleteMenu, false);
  Shown(OBJ_challengeReward[4], false);
  for (auto& mark : OBJ_missionComplete) {
    Shown(mark, false);
  }
}

// The order matters: the menus open the flown challenge's panel, ChallengeEnd gives the craft back
// and shows the failed mark, and only then does the result start on that panel.
void ChallengeMode::EndRun() {
  const int flown = std::clamp(NUM_tempDiifcult, 0, 2);
  GM->modeMenus->Go_ChallengeMode();
  GM->modeMenus->Go_ChallengeMapSelect(flown);
  ChallengeEnd();
  StartRoutine(&ChallengeMode::Challenge_Result);
}

// The failed mark matches the state saved at take-off. A win hides it again at the end of
// Challenge_Result.
void ChallengeMode::ChallengeEnd() {
  GM->ReturnLentCraft();
  Shown(OBJ_ChallengeFaild[std::clamp(NUM_tempDiifcult, 0, 2)], true);
}

// Call it once per run: a met mission of the second challenge also clears NUM_challenge2Mission3,
// so asking again for its fixed mission would answer false. `challenge` counts from 1.
bool ChallengeMode::ThirdMissionMet(int challenge, double coinShare) {
  const int i = challenge - 1;
  if (NUM_randomMission[i] == 1) {
    // A run with no coins to collect never meets the mission, whatever share is passed in.
    const bool met = GM->NUM_GetCoinsMission > 0 && coinShare >= GM->bonusMission3;
    if (met && challenge == Challenge2) {
      NUM_challenge2Mission3 = 0;
    }
    return met;
  }
  switch (challenge) {
    case Challenge1: {
      // Read from the pref because opening a panel clears NUM_challengePlane. A saved 4 is fighter
      // 3; a saved 0 gives -1, which matches no buff fighter.
      const int flown = kChallengePlanePref[1].Get() - 1;
      return std::find(NUM_buffPlane.begin(), NUM_buffPlane.end(), flown) != NUM_buffPlane.end();
    }
    case Challenge2:
      if (NUM_challenge2Mission3 >= 1) {
        NUM_challenge2Mission3 = 0;
        return true;
      }
      return false;
    default: {
      const int drone = std::clamp(GM->NUM_tempUiDrone, 0, kCraftCount - 1);
      return GM->NUM_DroneGrade[drone] >= NUM_challenge3Mission3;
    }
  }
}

Routine ChallengeMode::Challenge_Result() {
  // Copied before the first wait, because the routine is suspended several times and these GM
  // values need not stay the same meanwhile.
  const int challenge = GM->NUM_challenge;
  const int coins = GM->NUM_earnedCoins;
  GM->OK_challengeMode = false;
  // Leaving is barred by this flag and by the hidden button. Both paths out of the routine have to
  // undo the two and set NUM_challenge back to none.
  GM->OK_backLock = true;
  GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  // No way into the shop mid-result: it would come back to the lobby, not to this panel.
  GM->wallet->ShowPlusButtons(false);
  Shown(OBJ_PlaneSelectMenu, false);
  if (BTN_challengeStart != nullptr) {
    BTN_challengeStart->SetInteractable(false);
  }
  Shown(OBJ_CompleteMenu, true);
  Write(runCoins_, std::to_string(coins));
  const LocalizingMnger& texts = *GM->LocalMng;

  if (!OK_victory || challenge < Challenge1 || challenge > Challenge3) {
    // Its stage is reported lost as a campaign stage is, unless the player gave the run up.
    if (!OK_victory && !GM->OK_giveUp) {
      GM->social->Event_StageFail();
    }
    Write(TXT_currentLevel, texts.STR_challenge[4]);
    Write(resultCaption_, texts.STR_challenge[6]);
    // A lost run still pays the coins it earned; the challenge's reward, the medals, the quest and
    // the event are all skipped.
    GM->wallet->CoinEarnedCounting(coins);
    for (int icon = 0; icon < 4; ++icon) {
      Shown(OBJ_challengeReward[icon], false);
    }
    PlaceX(OBJ_challengeReward[4], 0);
    co_await WaitForSeconds(0.5f);
    Shown(rewardReceived_[4], true);
    GM->NUM_challenge = Challenge_None;
    co_await WaitForSeconds(0.3f);
    GM->OK_backLock = false;
    GM->OBJ_IconBtn[IconBtn_Back]->Show();
    co_return;
  }

  const int i = challenge - 1;
  GM->AS_respwan->Play();
  Shown(Eff_challengeClear, true);
  Write(TXT_currentLevel, texts.STR_gameMenu[7]);
  Write(resultCaption_, texts.STR_challenge[5]);
  std::array<std::string, 3> missionTexts;
  for (int m = 0; m < 3; ++m) {
    // The plain texts are kept so that a percentage can be added to each without reading the label
    // back.
    missionTexts[m] = TXT_challengeMission[m] != nullptr ? TXT_challengeMission[m]->Text() : "";
  }
  // Shares run from 0 to 100 like the targets: 45 of 60 enemies is 75, which meets a target of 70
  // and misses 80.
  const double kills = ShareOf(GM->NUM_PlayerDestroyEnemies, GM->NUM_allEnemies);
  // With no HP bar, or one whose maximum is 0, the share is 0 instead of a division by zero, and
  // the HP mission is missed.
  const double hp = GM->Slider_playerHp != nullptr && GM->Slider_playerHp->Max() > 0
                        ? GM->Slider_playerHp->Value() / GM->Slider_playerHp->Max() * 100.0
                        : 0.0;
  const double coinShare = ShareOf(coins, GM->NUM_GetCoinsMission);
  // Remains failed through the waits below; cleared is saved only after the medals are paid and
  // the missions stored.
  NUM_challengeDone[i] = DailyResult_Failed;
  kChallengeDonePref[challenge].Set(DailyResult_Failed);

  switch (challenge) {
    case Challenge1:
      PlaceX(OBJ_challengeReward[0], -200);
      PlaceX(OBJ_challengeReward[4], 200);
      co_await WaitForSeconds(0.5f);
      Shown(rewardReceived_[0], true);
      Shown(rewardReceived_[4], true);
      // The run's coins and the reward go in as one sum: 800 earned count up as 2300.
      GM->wallet->CoinEarnedCounting(coins + kChallenge1Coins);
      co_await WaitForSeconds(0.5f);
      break;
    case Challenge2: {
      PlaceX(OBJ_challengeReward[1], -400);
      PlaceX(OBJ_challengeReward[2], 0);
      PlaceX(OBJ_challengeReward[4], 400);
      co_await WaitForSeconds(0.3f);
      GM->wallet->CoinEarnedCounting(coins);
      const int k = NUM_Challenge2Reward;
      // Add's result becomes the count in memory, so memory and save move together. The pref index
      // is one higher than the piece's.
      GM->NUM_AirplanePiece[k] = kPlayerPiecePref[k + 1].Add(1);
      GM->NUM_DronePiece[k] = kDronePiecePref[k + 1].Add(1);
      co_await WaitForSeconds(0.3f);
      break;
    }
    default:
      PlaceX(OBJ_challengeReward[3], -200);
      PlaceX(OBJ_challengeReward[4], 200);
      co_await WaitForSeconds(0.3f);
      GM->wallet->CoinEarnedCounting(coins);
      GM->wallet->GemEarnedCounting(kChallenge3Gems);
      co_await WaitForSeconds(0.3f);
      break;
  }

  const int medalsEach = addMedal + 6;
  int medals = 0;
  // Judged in one go before the first mark appears, so the waits in the loop cannot change the
  // outcome. Without enemies the kill mission counts as missed.
  const std::array<bool, 3> met{kills >= GM->bonusMission1 && GM->NUM_allEnemies > 0,
                                hp >= GM->bonusMission2, ThirdMissionMet(challenge, coinShare)};
  const std::array<double, 3> shares{kills, hp, coinShare};
  for (int m = 0; m < 3; ++m) {
    NUM_missionDone[i][m] = met[m] ? 1 : 0;
    if (met[m]) {
      GM->AS_Unlock->Play();
      medals += medalsEach;
      Shown(OBJ_missionComplete[m], true);
      if (Eff_missionClear != nullptr && OBJ_missionComplete[m] != nullptr) {
        Eff_missionClear->Hide();
        Eff_missionClear->SetPosition(OBJ_missionComplete[m]->Position());
        Eff_missionClear->Show();
      }
      if (TXT_challengeMission[m] != nullptr) {
        TXT_challengeMission[m]->color = kMissionGreen;
      }
    } else {
      GM->AS_cancel->Play();
      // Marks 0 to 2 are for met missions and 3 to 5 for missed ones, in the same order.
      Shown(OBJ_missionComplete[m + 3], true);
    }
    // The fixed third mission has no share to show; the coin mission does.
    const bool percentage = m < 2 || NUM_randomMission[i] == 1;
    if (percentage) {
      // The cast cuts the decimals off, so 79.6 against a target of 80 reads 79% and never looks
      // like a met mission.
      Write(TXT_challengeMission[m], missionTexts[m] + fmt::format(" <color=#FF6B00>({}%)</color>",
                                                                   static_cast<int>(shares[m])));
    }
    co_await WaitForSeconds(0.5f);
  }

  // Paid as one total after the last mission, so there is a single popup. Two met missions at 10
  // each give 20 medals, and the ranking score rises by the same number.
  if (medals > 0) {
    GM->rewardPanel->Get_MedalPopup(medals);
    GM->leaderboard->Set_WorldRankingScore(medals);
  }
  for (int m = 0; m < 3; ++m) {
    ChallengeMissionPref(challenge, m + 1).Set(NUM_missionDone[i][m]);
  }
  NUM_challengeDone[i] = DailyResult_Cleared;
  kChallengeDonePref[challenge].Set(DailyResult_Cleared);
  Shown(OBJ_ChallengeFaild[i], false);
  Shown(replayButton_[i], false);
  Shown(OBJ_ChallengeComplete[i], true);
  GM->questManager->Check_Quest(QuestCounter_Challenge);
  GM->questManager->Set_Quest();
  GM->eventManager->newYear->AddProgress(NewYearMission_Challenge, 1);
  GM->NUM_challenge = Challenge_None;
  co_await WaitForSeconds(0.3f);
  GM->OK_backLock = false;
  GM->OBJ_IconBtn[IconBtn_Back]->Show();
}
