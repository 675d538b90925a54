#pragma once

#include <array>

#include "platform/platform.h"

// The ranking panel, which shows any of the five boards, the flag picker that comes before the
// first of them, the explanation of the scores, and the lobby's crown of the best place.
class RankingMenu : public Component {
 public:
  void Go_RankingMenu(int RankingType);
  void Close_RankingMenu();
  void Go_RankingFlagMenu();
  void Close_RankingFlagMenu();
  // Once a flag is chosen, the picker may be left.
  void AllowLeavingFlagMenu();
  void Go_ScoreInfo();
  void Close_ScoreInfo();

  void Ranking_Crown();

  void Bind(Binder& bind) override;

 private:
  void ShowTitle(int type);

  Ref<Object> OBJ_RankingMenu;
  Ref<Label> rankingTitle_;
  Ref<Object> OBJ_SelectFlagMenu;
  // Leaves the picker once a flag is chosen, as the back key then does.
  Ref<Object> flagDone_;
  Ref<Object> OBJ_WorldRanking1Btn;
  Ref<Object> OBJ_ScoreInfoMenu;
  Ref<Label> scoreInfoText_;
  Ref<Label> scoreInfoScore_;
  std::array<Ref<Object>, 3> OBJ_Crown;
};
