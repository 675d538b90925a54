/*
 * Drives the two endless modes' menus, start buttons, scores, weekly goals, ranking view and medal
 * track. GM->NUM_infinityMode says which mode is meant, and nearly everything from pref names to
 * score format follows from it, so Go_InfinityResult sets it before filling the screen.
 * Check_Score loads the stored best, week total and goals into fields; after a run
 * Infinity_ScoreCount saves the new score first and then counts up from those older values. Newly
 * reached goals pay medals, which move the main track on. Reset_Infinity reopens the runs and,
 * once the week is over, clears the week's scores.
 */
#include "modes/game_mode_infinity.h"

#include <algorithm>

#include "core/back_key.h"
#include "core/buff.h"
#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "core/notices.h"
#include "core/popup.h"
#include "core/reward_panel.h"
#include "core/run_hud.h"
#include "core/stage_map.h"
#include "core/wallet.h"
#include "modes/endless_rules.h"
#include "modes/mode_parts.h"
#include "modes/mode_prefs.h"
#include "modes/weekly_boss.h"
#include "online/leaderboard_manager.h"
#include "online/online_prefs.h"
#include "online/ranking_menu.h"
#include "online/service_wait.h"
#include "online/social_mnger.h"
#include "platform/engine/application.h"
#include "platform/engine/random.h"
#include "platform/services/clock.h"
#include "platform/services/services.h"
#include "rewards/prizes.h"
#include "settings/localizing_mnger.h"
#include "shop/shop_menus.h"

REGISTER_COMPONENT(GameMode_Infinity);

namespace {

constexpr Color kShortGems{60 / 255.0f, 25 / 255.0f, 60 / 255.0f, 1};

// Any mode but Infinity_Roket gets the bomb's count, so a caller that may have no mode must test
// for that first.
const Pref<int>& RunsOf(int infinity) {
  return infinity == Infinity_Roket ? kInfinityRoketPlayPref : kInfinityBombPlayPref;
}

}  // namespace

void GameMode_Infinity::Bind(Binder& bind) {
  BIND(OBJ_InfinityMenu, OBJ_InfinityResultMenu, resultTitle_, Btn_InfinityGamePlay, freeCount_,
       Btn_InfinityGamePlayGem, gemPrice_, gemCount_, TXT_sliderMedal, infinityMain_slider,
       mainReward_, mainClaimed_, mainReady_, boxReady_, OBJ_RewardInfoPopup, TXT_InfinityBestScore,
       newRecord_, TXT_InfinityScoreTxt, TXT_InfinityScore, slider, TXT_sliderScore, goal_,
       goalReached_, goalLabel_, signInNotice_, rankingList_, loadingView_, boardButton_,
       OBJ_InfinityRankGroup, infinityBadge_);
  OPERATIONS(&GameMode_Infinity::Go_InfinityMenu, &GameMode_Infinity::Close_InfinityMenu,
             &GameMode_Infinity::Go_InfinityResult, &GameMode_Infinity::Close_InfinityResult,
             &GameMode_Infinity::GameStart_infinityGem, &GameMode_Infinity::Get_InfinityMainReward,
             &GameMode_Infinity::Go_InfinityRewardInfo,
             &GameMode_Infinity::Close_InfinityRewardInfo);
}

// Start of the names of the mode's saved values, such as InfinityRoket_BestScore. It is read from
// the current mode at each call, so it changes when the mode does.
std::string GameMode_Infinity::Prefix() const {
  return GM->NUM_infinityMode == Infinity_Roket ? "InfinityRoket_" : "InfinityBomb_";
}

// Rocket scores are seconds and show as a clock, 125 as 02:05; bomb scores are kills and show as a
// plain number.
std::string GameMode_Infinity::ScoreText(int score) const {
  return GM->NUM_infinityMode == Infinity_Roket ? MinutesSeconds(score) : std::to_string(score);
}

// The rocket score lives in roket_PlayTime, which Infinity_ScoreCount sets to zero once it has
// read it here.
int GameMode_Infinity::RunScore() const {
  switch (GM->NUM_infinityMode) {
    case Infinity_Roket:
      return roket_PlayTime;
    case Infinity_Bomb:
      return GM->NUM_PlayerDestroyEnemies;
    default:
      return 0;
  }
}

void GameMode_Infinity::Go_InfinityMenu() {
  // The daily runs and the weekly goals hang on the date, so the menu stays shut without a time to
  // rely on.
  if (!GM->notices->RequireTrustedTime()) {
    return;
  }
  if (GM->NUM_lastClearLevel < kEndlessFirstLevel) {
    GM->notices->Go_LockMessagePopup(kEndlessFirstLevel - 1);
    return;
  }
  if (OBJ_InfinityMenu == nullptr) {
    return;
  }
  GM->AS_click->Play();
  GM->stageMap->Off_MapMenu();
  GM->GS = GameState::InfinityMenu;
  OBJ_InfinityMenu->Show();
  GM->OBJ_IconBtn[IconBtn_Back]->Show();
  GM->OBJ_IconBtn[IconBtn_MapBack]->Hide();
  // The badge calls attention to the day's fresh runs; Reset_Infinity puts it back.
  infinityBadge_->Hide();
  // Lights the next reward if it is due, then marks those before it as claimed. The clamp keeps a
  // stray saved value within the track's steps.
  Check_MainRewardDone(0);
  MarkClaimed(std::clamp(kInfinityMainRewardDonePref.Get(), 0, 4));
  // Scores go on the boards under a country, which is chosen once.
  if (kSelectFlagPref.Get() <= 0) {
    GM->rankingMenu->Go_RankingFlagMenu();
  } else {
    GM->NUM_flag = kUserFlagPref.Get();
  }
}

void GameMode_Infinity::Close_InfinityMenu() {
  Shown(OBJ_InfinityMenu, false);
  GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  GM->OBJ_IconBtn[IconBtn_MapBack]->Show();
  GM->GS = GameState::MapMenu;
  GM->stageMap->On_MapMenu();
  // The map's own back button comes again once the key's short lock ends.
  GM->backKey->LockBriefly();
}

void GameMode_Infinity::Go_InfinityResult(int infinity) {
  if (infinity != Infinity_Bomb && infinity != Infinity_Roket) {
    return;
  }
  GM->AS_click->Play();
  // Set before the checks below, which read the mode to choose their prefs, goals and score
  // format.
  GM->NUM_infinityMode = infinity;
  GM->GS = GameState::InfinityResult;
  Shown(newRecord_, false);
  Write(resultTitle_, GM->LocalMng->STR_infinity[infinity]);
  GM->NUM_needEnergy = kEndlessEnergy;
  Shown(OBJ_InfinityMenu, false);
  Shown(OBJ_InfinityResultMenu, true);
  Write(TXT_InfinityScoreTxt, GM->LocalMng->STR_Ranking[2] + ": ");
  Shown(boardButton_[0], infinity == Infinity_Bomb);
  Shown(boardButton_[1], infinity == Infinity_Roket);
  Check_Score();
  Check_GamePlayCount();
  // The board is fetched on the first visit of the day, and whenever nothing of it is kept.
  const bool rocket = infinity == Infinity_Roket;
  const Pref<int>& renewal = rocket ? kInfinityRoketRenewalPref : kInfinityBombRenewalPref;
  // The first row's rank stands for the whole kept board.
  const bool kept = (rocket ? kInfinityRocketBoardPrefs : kInfinityBombBoardPrefs).rank[0].Exists();
  // Reset_Infinity raises this mark each day; it is lowered here so that later visits use the kept
  // rows.
  if (renewal.Get() > 0) {
    renewal.Set(0);
    Check_LeaderboardLogin();
  } else if (kept) {
    Get_UserRanking();
  } else {
    Check_LeaderboardLogin();
  }
}

// The leaderboard manager holds one current board, so this must run before each fetch or report.
void GameMode_Infinity::ChooseBoard() {
  LeaderboardManager& boards = *GM->leaderboard;
  boards.NUM_RankingType =
      GM->NUM_infinityMode == Infinity_Roket ? Ranking_InfinityRocket : Ranking_InfinityBomb;
  boards.leaderboardID = boards.STR_leaderboardID[boards.NUM_RankingType];
}

// Shows one of the list, the loading view and the sign-in notice, and hides the other two, so they
// never overlap.
void GameMode_Infinity::ShowRankingPart(const Ref<Object>& part) {
  for (const Ref<Object>* each : {&rankingList_, &loadingView_, &signInNotice_}) {
    Shown(*each, *each == part);
  }
}

// A board that never came leaves the rows kept from the last one.
void GameMode_Infinity::HideLoading() {
  // Does nothing if the loading view has already given way to the list or the notice.
  if (loadingView_ != nullptr && loadingView_->IsActiveSelf()) {
    Get_UserRanking();
  }
}

void GameMode_Infinity::Check_LeaderboardLogin() {
  if (SocialMnger::OK_Login) {
    Go_RankingInfinity();
    return;
  }
  ShowRankingPart(signInNotice_);
}

void GameMode_Infinity::Go_RankingInfinity() {
  // The leaderboard layer puts the list in place of the loading view when the rows come.
  ShowRankingPart(loadingView_);
  // Gives the service a limited time to answer, after which HideLoading falls back on the kept
  // rows.
  CallAfter(kServiceAnswerSeconds, &GameMode_Infinity::HideLoading);
  for (auto& row : OBJ_InfinityRankGroup) {
    Shown(row, false);
  }
  ChooseBoard();
  LeaderboardManager& boards = *GM->leaderboard;
  // Row 3 is the player's own. It gets the saved best at once, without waiting for the service.
  boards.LbScore = EndlessPref(Prefix(), "BestScore").Count();
  if (RankRow* own = OBJ_InfinityRankGroup[3]) {
    own->score_->SetText(ScoreText(boards.LbScore));
    own->SetOwn();
  }
  boards.OK_InfinityRankCheck = true;
  boards.AttemptToDisplayLeaderboard();
}

// Fills the list from the saved board without asking the service: three leading rows and the
// player's own. A row with no saved rank is hidden, not shown blank.
void GameMode_Infinity::Get_UserRanking() {
  const EndlessBoardPrefs& board =
      GM->NUM_infinityMode == Infinity_Roket ? kInfinityRocketBoardPrefs : kInfinityBombBoardPrefs;
  ShowRankingPart(rankingList_);
  for (int row = 0; row < 4; ++row) {
    RankRow* shown = OBJ_InfinityRankGroup[row];
    if (shown == nullptr) {
      continue;
    }
    if (!board.rank[row].Exists()) {
      shown->object->Hide();
      continue;
    }
    shown->Fill(board.flag[row].Get(), board.rank[row].Get(), board.name[row].Get(),
                ScoreText(board.score[row].Get()));
  }
  // Marked as the player's own after the row has been filled.
  if (OBJ_InfinityRankGroup[3] != nullptr) {
    OBJ_InfinityRankGroup[3]->SetOwn();
  }
}

void GameMode_Infinity::ReportBest() {
  ChooseBoard();
  GM->leaderboard->ReportScoreToLeaderboard();
}

void GameMode_Infinity::Close_InfinityResult() {
  GM->GS = GameState::InfinityMenu;
  // From here Prefix and RunsOf fall back to the bomb's values, so nothing that still needs the
  // mode may run after this.
  GM->NUM_infinityMode = Infinity_None;
  Shown(OBJ_InfinityMenu, true);
  Shown(OBJ_InfinityResultMenu, false);
}

void GameMode_Infinity::Check_GamePlayCount() {
  // With no mode chosen the count is taken as 0, as RunsOf would answer with the bomb's.
  const int runs = GM->NUM_infinityMode == Infinity_None ? 0 : RunsOf(GM->NUM_infinityMode).Count();
  const EndlessButtons buttons = EndlessButtonsFor(runs, Num_infinityMaxPlayCount);
  // The paid button takes the free one's place once the free runs are used.
  Shown(Btn_InfinityGamePlay, buttons.freeUsable);
  Usable(Btn_InfinityGamePlay, buttons.freeUsable);
  Write(freeCount_, buttons.freeCount);
  Shown(Btn_InfinityGamePlayGem, buttons.gemShown);
  Usable(Btn_InfinityGamePlayGem, buttons.gemUsable);
  Write(gemCount_, buttons.gemCount);
  Write(gemPrice_, std::to_string(buttons.price));
  if (gemPrice_ != nullptr) {
    gemPrice_->color = GM->NUM_gem >= buttons.price ? Color{1, 1, 1, 1} : kShortGems;
  }
}

// Only decides where the press leads: to the buff menu if the gems suffice, else to the shop
// popup. No gems are taken here. The day's limit is tested first, so a player out of runs is not
// sent to the shop.
void GameMode_Infinity::GameStart_infinityGem() {
  const int runs = RunsOf(GM->NUM_infinityMode).Count();
  if (runs >= kEndlessRunsPerDay) {
    return;
  }
  if (GM->NUM_gem >= EndlessButtonsFor(runs, Num_infinityMaxPlayCount).price) {
    GM->buff->Go_Buff();
  } else {
    GM->shopMenus->Go_ShopPopup(Shortage::Gems);
  }
}

void GameMode_Infinity::Start_InfinityRoketTimer() {
  // Restarted, not started, so that two timers can never count the same run.
  RestartRoutine(&GameMode_Infinity::InfinityRoket_Timer);
}

void GameMode_Infinity::Stop_InfinityRoketTimer() {
  StopRoutine(&GameMode_Infinity::InfinityRoket_Timer);
}

Routine GameMode_Infinity::InfinityRoket_Timer() {
  roket_PlayTime = 0;
  while (true) {
    // Ticks once per real second but counts only those that find the game in play, so time spent
    // in another state adds nothing. The first tick counts at once if play has begun.
    if (GM->GS == GameState::Gameplay) {
      ++roket_PlayTime;
      GM->hud->TXT_infinityTimer->SetText(MinutesSeconds(roket_PlayTime));
    }
    co_await WaitForRealSeconds(1);
  }
}

// The bar stops at the last goal but the text does not: a bomb total of 1200 fills the bar and
// reads 1200/1000. Check_Score must have loaded reward_Goal before this.
void GameMode_Infinity::ShowWeekBar(int value) {
  const int top = reward_Goal[4];
  if (slider != nullptr) {
    slider->SetMax(static_cast<float>(top));
    slider->SetValue(static_cast<float>(std::min(value, top)));
  }
  Write(TXT_sliderScore, ScoreText(value) + "/" + ScoreText(top));
}

// Takes a count, not an index: 3 lights goals 0 to 2 and darkens the last two.
void GameMode_Infinity::MarkGoals(int reached) {
  for (int goal = 0; goal < 5; ++goal) {
    Usable(goal_[goal], goal < reached);
    Shown(goalReached_[goal], goal < reached);
  }
}

void GameMode_Infinity::Check_Score() {
  const int mode = GM->NUM_infinityMode;
  if (mode != Infinity_Bomb && mode != Infinity_Roket) {
    MarkGoals(0);
    return;
  }
  const std::string prefix = Prefix();
  reward_Goal = EndlessGoals(mode);
  for (int goal = 0; goal < 5; ++goal) {
    Write(goalLabel_[goal], ScoreText(reward_Goal[goal]));
  }
  // The best and the week's total are kept in fields as well, since Infinity_ScoreCount compares
  // with them and counts up from them after the prefs have moved on.
  tmep_BestScore = EndlessPref(prefix, "BestScore").Count();
  Write(TXT_InfinityBestScore,
        GM->LocalMng->Text("common.best") + ": " + ScoreText(tmep_BestScore));
  Write(TXT_InfinityScore, ScoreText(EndlessPref(prefix, "Score").Count()));
  temp_TotalScore = EndlessPref(prefix, "TotalScore").Count();
  ShowWeekBar(temp_TotalScore);
  MarkGoals(std::clamp(EndlessPref(prefix, "RewardDone").Get(), 0, 5));
}

void GameMode_Infinity::Result_Infinity() {
  GM->GS = GameState::InfinityResult;
  // Held until Infinity_ScoreCount ends. The count reads the mode across its waits, and leaving
  // the screen would clear it.
  GM->OK_backLock = true;
  GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  if (GM->NUM_earnedCoins > 0) {
    GM->wallet->CoinEarnedCounting(GM->NUM_earnedCoins);
  }
  // Stopped before the count begins, so the clock cannot add to a score already taken.
  Stop_InfinityRoketTimer();
  Shown(OBJ_InfinityResultMenu, true);
  StartRoutine(&GameMode_Infinity::Infinity_ScoreCount);
  Check_GamePlayCount();
}

Routine GameMode_Infinity::Infinity_ScoreCount() {
  const int score = std::max(RunScore(), 0);
  // The next run's clock starts from nothing, even if that run ends before its clock starts.
  roket_PlayTime = 0;
  const std::string prefix = Prefix();
  // Score, best and week total are saved before the count-up, so a count cut short loses none of
  // them.
  EndlessPref(prefix, "Score").Set(score);
  const Pref<int> best = EndlessPref(prefix, "BestScore");
  if (best.Count() < score) {
    best.Set(score);
  }
  const int total = EndlessPref(prefix, "TotalScore").Add(score);

  ShowWeekBar(temp_TotalScore);
  // tmep_BestScore still holds the best from before this run. The pref already has the new one, so
  // the board fetched here shows it in the player's own row.
  if (score > tmep_BestScore) {
    tmep_BestScore = score;
    Write(TXT_InfinityBestScore, GM->LocalMng->Text("common.best") + ": " + ScoreText(score));
    Check_LeaderboardLogin();
    Shown(newRecord_, true);
  }

  Write(TXT_InfinityScore, ScoreText(0));
  const int step = EndlessCountStep(score);
  int shown = 0;
  int bar = temp_TotalScore;
  co_await WaitForSeconds(0.5f);
  // A score of 130 moves in steps of 6: the label climbs to 126 in 21 ticks, about a second, and
  // then jumps to 130. The bar climbs with it from the old total until it reaches the last goal.
  while (shown < score - step) {
    GM->AS_click->Play();
    shown += step;
    Write(TXT_InfinityScore, ScoreText(shown));
    if (bar < reward_Goal[4]) {
      bar += step;
      ShowWeekBar(bar);
    }
    co_await WaitForSeconds(0.05f);
  }
  Write(TXT_InfinityScore, ScoreText(score));
  // Puts the exact new total in place of the estimate, before Get_RewardInfinity reads it.
  temp_TotalScore = total;
  ShowWeekBar(total);

  // RewardDone counts the goals already paid this week; at 5 there is nothing left to pay.
  if (EndlessPref(prefix, "RewardDone").Get() <= 4) {
    Get_RewardInfinity();
  }
  GM->OK_backLock = false;
  GM->OBJ_IconBtn[IconBtn_Back]->Show();
  ReportBest();
}

// Pays the goals passed since the last payout in one sum. A rocket total of 400 with none paid
// passes 180 and 360, so it gives 22 + 24 = 46 medals and stores 2, which keeps them from being
// paid again.
void GameMode_Infinity::Get_RewardInfinity() {
  const Pref<int> paid = EndlessPref(Prefix(), "RewardDone");
  const WeeklyPay pay = WeeklyGoalPay(temp_TotalScore, paid.Get(), reward_Goal);
  if (pay.medals == 0) {
    return;
  }
  GM->rewardPanel->Get_InfinityMedalPopup(pay.medals);
  paid.Set(pay.reached);
  Check_MainRewardDone(0);
  MarkGoals(pay.reached);
}

void GameMode_Infinity::Check_MainRewardDone(int Ok_sound) {
  const int medals = kInfinityMedalPref.Count();
  if (infinityMain_slider != nullptr) {
    infinityMain_slider->SetMax(static_cast<float>(kMainTrackMax));
    infinityMain_slider->SetValue(static_cast<float>(std::min(medals, kMainTrackMax)));
  }
  Write(TXT_sliderMedal, fmt::format("{}/{}", medals, kMainTrackMax));
  const int claimed = kInfinityMainRewardDonePref.Get();
  // Only the next unclaimed step can light up. With one step claimed and 95 medals, step 1 (60) is
  // lit, while step 2 (90) waits until step 1 is taken.
  if (claimed < 0 || claimed > 4 || medals < MainTrackThreshold(claimed)) {
    return;
  }
  // Steps 0 to 3 are the track's rewards; 4 is the prize box at the full 150 medals.
  if (claimed < 4) {
    Usable(mainReward_[claimed], true);
    Shown(mainReady_[claimed], true);
  } else {
    Shown(boxReady_, true);
  }
  if (Ok_sound == 1) {
    GM->AS_Unlock->Play();
  }
}

// Touches only the steps before the count, so the ready mark that Check_MainRewardDone set on the
// next one stays.
void GameMode_Infinity::MarkClaimed(int claimed) {
  for (int step = 0; step < 4; ++step) {
    if (step < claimed) {
      Usable(mainReward_[step], false);
      Shown(mainClaimed_[step], true);
      Shown(mainReady_[step], false);
    }
  }
}

void GameMode_Infinity::Get_InfinityMainReward(int reward) {
  const int claimed = kInfinityMainRewardDonePref.Get();
  // Each step is claimed in its turn, once its medals are there.
  if (reward < 0 || reward > 4 || reward != claimed ||
      kInfinityMedalPref.Count() < MainTrackThreshold(reward)) {
    return;
  }
  if (reward < 4) {
    const MainReward step = MainTrackReward(reward);
    PayPrize({step.prize, step.amount});
    GM->leaderboard->Set_WorldRankingScore(step.rankingPoints);
    // Moved on before Check_MainRewardDone reads it, so that the next step lights up, with its
    // sound, if the medals already cover it. The medals themselves are not spent until the box.
    kInfinityMainRewardDonePref.Set(reward + 1);
    Usable(mainReward_[reward], false);
    Shown(mainClaimed_[reward], true);
    Shown(mainReady_[reward], false);
    Check_MainRewardDone(1);
    return;
  }
  Shown(boxReady_, false);
  kInfinityMainRewardDonePref.Set(0);
  // Opening the box spends one full track and keeps the rest: 190 medals leave 40, enough for the
  // new track's first step at 30.
  kInfinityMedalPref.Set(std::max(kInfinityMedalPref.Count() - kMainTrackMax, 0));
  const MainReward prize = PrizeBoxReward(Random::Int(0, 100));
  PayPrize({prize.prize, prize.amount});
  GM->leaderboard->Set_WorldRankingScore(kPrizeBoxRankingPoints);
  // The steps are cleared before the final check, which may light the first one again at once.
  for (int step = 0; step < 4; ++step) {
    Usable(mainReward_[step], false);
    Shown(mainClaimed_[step], false);
  }
  Check_MainRewardDone(0);
}

void GameMode_Infinity::Go_InfinityRewardInfo() {
  GM->AS_click->Play();
  // Stays raised while the popup is open; Close_InfinityRewardInfo lowers it.
  GM->OK_ShopResultPopup = true;
  if (OBJ_RewardInfoPopup != nullptr) {
    DropIn(OBJ_RewardInfoPopup);
  }
}

void GameMode_Infinity::Close_InfinityRewardInfo() {
  GM->OK_ShopResultPopup = false;
  Shown(OBJ_RewardInfoPopup, false);
}

// Hides the popup alone and leaves GM->OK_ShopResultPopup as it is, unlike
// Close_InfinityRewardInfo.
void GameMode_Infinity::HideRewardInfo() {
  Shown(OBJ_RewardInfoPopup, false);
}

void GameMode_Infinity::Reset_Infinity() {
  // Players who have not yet reached the endless modes get no badge.
  if (GM->NUM_lastClearLevel >= kEndlessFirstLevel) {
    infinityBadge_->Show();
  }
  kInfinityBombPlayPref.Set(0);
  kInfinityRoketPlayPref.Set(0);
  // Makes the next visit to each mode fetch its board anew.
  kInfinityBombRenewalPref.Set(1);
  kInfinityRoketRenewalPref.Set(1);
  Shown(Btn_InfinityGamePlay, true);
  Usable(Btn_InfinityGamePlay, true);
  Write(freeCount_, fmt::format("0/{}", Num_infinityMaxPlayCount));
  Shown(Btn_InfinityGamePlayGem, false);

  const DateTime now = Outside().clock->Now();
  std::string monday = kInfinityResetDayPref.Get();
  // With no date stored yet, today's is used. Its midnight has already passed, so the test below
  // closes the week at once and the coming Monday is stored.
  if (monday.empty()) {
    monday = now.Date().Format(DateTime::kDate);
    kInfinityResetDayPref.Set(monday);
  }
  if (!WeekIsOver(monday, now)) {
    return;
  }
  // Clears the last score, the week's total and the paid goals of both modes. The best score, the
  // infinity medals and the main track carry over into the new week.
  for (const char* prefix : {"InfinityBomb_", "InfinityRoket_"}) {
    for (const char* name : {"Score", "TotalScore", "RewardDone"}) {
      EndlessPref(prefix, name).Set(0);
    }
  }
  temp_TotalScore = 0;
  MarkGoals(0);
  // The weekly boss is checked only when the endless week turns over, not at each daily reset.
  GM->weeklyBoss->Check_Weekly();
  kInfinityResetDayPref.Set(NextMondayAfter(now));
}
