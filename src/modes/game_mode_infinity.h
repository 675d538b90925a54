#pragma once

#include <array>
#include <string>

#include "platform/platform.h"

class RankRow;

// The two endless modes: their menu with the infinity-medal track, each sub-mode's screen with its
// day's runs and its week, the rocket clock, the count that ends a run, and the resets.
class GameMode_Infinity : public Component {
 public:
  void Bind(Binder& bind) override;

  void Go_InfinityMenu();
  void Close_InfinityMenu();
  void Go_InfinityResult(int infinity);
  void Close_InfinityResult();

  void Check_GamePlayCount();
  void GameStart_infinityGem();

  void Start_InfinityRoketTimer();
  void Stop_InfinityRoketTimer();
  Routine InfinityRoket_Timer();

  // The week of the sub-mode shown: its goals, best, last score and total.
  void Check_Score();
  void Result_Infinity();
  Routine Infinity_ScoreCount();
  void Get_RewardInfinity();

  void Check_MainRewardDone(int Ok_sound);
  void Get_InfinityMainReward(int reward);
  void Go_InfinityRewardInfo();
  void Close_InfinityRewardInfo();
  // The shared reward panel closes the information popup with itself.
  void HideRewardInfo();

  // The sub-mode's board: fetched now when signed in, or the sign-in notice.
  void Check_LeaderboardLogin();
  void Go_RankingInfinity();
  // The board's rows last fetched for the sub-mode shown.
  void Get_UserRanking();
  // Offers the sub-mode's best to its board.
  void ReportBest();

  void Reset_Infinity();

  // The run's score: seconds survived, or enemies shot down.
  int RunScore() const;

  int Num_infinityMaxPlayCount = 2;
  std::array<int, 5> reward_Goal{};
  int tmep_BestScore = 0;
  int temp_TotalScore = 0;
  int roket_PlayTime = 0;

 private:
  std::string Prefix() const;
  std::string ScoreText(int score) const;
  // Points the leaderboard layer at the sub-mode's board.
  void ChooseBoard();
  // The ranking area's list, loading view or sign-in notice.
  void ShowRankingPart(const Ref<Object>& part);
  void HideLoading();
  void ShowWeekBar(int value);
  void MarkGoals(int reached);
  void MarkClaimed(int claimed);

  Ref<Object> OBJ_InfinityMenu;
  // The map icon's badge: a new day's runs wait until the menu is opened.
  Ref<Object> infinityBadge_;
  Ref<Object> OBJ_InfinityResultMenu;
  Ref<Label> resultTitle_;
  Ref<Button> Btn_InfinityGamePlay;
  Ref<Label> freeCount_;
  Ref<Button> Btn_InfinityGamePlayGem;
  Ref<Label> gemPrice_;
  Ref<Label> gemCount_;
  Ref<Label> TXT_sliderMedal;
  Ref<Slider> infinityMain_slider;
  std::array<Ref<Button>, 4> mainReward_;
  std::array<Ref<Object>, 4> mainClaimed_;
  std::array<Ref<Object>, 4> mainReady_;
  Ref<Object> boxReady_;
  Ref<Object> OBJ_RewardInfoPopup;
  Ref<Label> TXT_InfinityBestScore;
  Ref<Object> newRecord_;
  Ref<Label> TXT_InfinityScoreTxt;
  Ref<Label> TXT_InfinityScore;
  Ref<Slider> slider;
  Ref<Label> TXT_sliderScore;
  std::array<Ref<Button>, 5> goal_;
  std::array<Ref<Object>, 5> goalReached_;
  std::array<Ref<Label>, 5> goalLabel_;
  Ref<Object> signInNotice_;
  Ref<Object> rankingList_;
  Ref<Object> loadingView_;
  // The full board of bomb defence and of rocket dodge; the screen shows the one of its sub-mode.
  std::array<Ref<Object>, 2> boardButton_;
  // The board's top three and the player's own row.
  std::array<Ref<RankRow>, 4> OBJ_InfinityRankGroup;
};
