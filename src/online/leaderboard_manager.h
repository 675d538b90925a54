#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/services/profile.h"

enum RankingType : int {
  Ranking_WorldSeason1,
  Ranking_Raid,
  Ranking_InfinityBomb,
  Ranking_InfinityRocket,
  Ranking_WorldSeason2,
  kRankingTypeCount
};

// One line of a board: a flag, a place, a name and a score. Names come from outside the game and
// are drawn as they are, tags and all.
class RankRow : public Component {
 public:
  void Fill(int flag, int rank, const std::string& name, const std::string& score);
  void SetOwn();

  void Bind(Binder& bind) override;

  Ref<Image> flag_;
  Ref<Label> rank_;
  Ref<Label> name_;
  Ref<Label> score_;
  // The button that opens the player's information; only the world board's list has it.
  Ref<Object> info_;
};

// Puts the player on the five boards of the games service and shows them. A reported value packs
// the player's flag beside the score, and on the world board also the fighter and drone flown. The
// world-ranking points, which rewards all over the game add to, are the world board's score.
class LeaderboardManager : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

  void ReportScoreToLeaderboard();
  void AttemptToDisplayLeaderboard();
  void DisplayLeaderboard();
  void DisplayLeaderboard_My();

  void GetUserInfo(int index);
  void Close_GetUserInfo();

  int Get_WorldRankingScore() const;
  void Set_WorldRankingScore(int score);

  void SelectFlag(int NUM_flag);
  void Login_Leaderboard();

  // The board being shown, and its games-service identifier.
  int NUM_RankingType = Ranking_WorldSeason1;
  std::string leaderboardID;
  std::array<std::string, kRankingTypeCount> STR_leaderboardID;
  int LbScore = 0;
  int NUM_MyRank = 0;
  int scoresToDisplay = 25;
  // Raw world values of the rows last shown, for the player's information.
  std::map<int, std::int64_t> scoreDict;

  // Set by the endless result screen to ask for its three rows, and cleared by the next load.
  bool OK_InfinityRankCheck = false;
  // The endless result screen's ranking area, found by its name when the scene starts: child 0
  // its list, child 1 what it shows while the list loads, child 2 its sign-in notice. The list's
  // rows are the board's top three and then the player's own.
  Ref<Object> OBJ_RankingMenuGroup;
  std::array<Ref<RankRow>, 4> OBJ_InfinityRankGroup;

  Ref<Object> OBJ_RankingGroup;
  Ref<Object> OBJ_GoogleplayLogin;
  Ref<Object> OBJ_selectIcon;
  std::vector<Ref<Object>> flagButton_;

 private:
  // The score as the row shows it: a time on the rocket board, grouped digits elsewhere.
  std::string ScoreText(std::int64_t score) const;
  void ShowRows(const std::vector<LeaderboardEntry>& entries, const Leaderboards::Names& names);
  void ShowOwnRow(const std::vector<LeaderboardEntry>& entries);
  // A list that does not come in time is given up, as one that failed.
  Routine GiveUpLoading(int load);
  // The endless result screen's list in place of its loading view.
  void ShowInfinityList();
  // Writes a row of the endless result screen's cache when that screen is in front, and shows it
  // there when `shown`: the top three and the player's own row.
  void CacheInfinityRow(int row, int rank, std::int64_t score, int flag, const std::string& name,
                        bool shown);

  std::vector<Ref<RankRow>> OBJ_RankGroup;
  Ref<RankRow> OBJ_MyRankGroup;
  Ref<Object> emptyNote_;
  // Below a list of a few rows, which would otherwise end in an empty frame.
  Ref<Object> fewNote_;
  Ref<Object> OBJ_UserInfoPopup;
  Ref<Label> infoNumber_;
  Ref<Label> infoName_;
  Ref<Image> infoFighter_;
  Ref<Label> infoFighterLevel_;
  Ref<Image> infoDrone_;
  Ref<Label> infoDroneLevel_;
  std::array<Ref<Object>, 3> infoPlaceMark_;
  // Answers of an earlier load that come after a later one are ignored.
  int loadNumber_ = 0;
};

// The picture of a flag number, the placeholder for one that is no country's.
std::string FlagSprite(int flag);
// The picture of fighter or drone `index` from 0, or a question mark for one that does not exist.
std::string CraftSprite(std::string_view kind, int index);
