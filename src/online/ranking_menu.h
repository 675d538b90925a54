#pragma once

#include <array>

#include "core/game_state.h"
#include "platform/platform.h"

// The ranking panel, which shows any of the five boards, the flag picker that comes before the
// first of them, the explanation of the scores, and the lobby's crown of the best place.
class RankingMenu : public Component {
 public:
  void Go_RankingMenu(int RankingType);
  void Close_RankingMenu();
  void Go_RankingFlagMenu();
  // The panel's flag button: the picker again, with the country chosen marked and the way back
  // open.
  void Change_RankingFlag();
  void Close_RankingFlagMenu();
  // Once a flag is chosen, the picker may be left.
  void AllowLeavingFlagMenu();
  void Go_ScoreInfo();
  void Close_ScoreInfo();

  void Ranking_Crown();

  // Fits the list's bottom padding to the shape of the screen.
  void AdjustBottomPadding();

  // The screen shape from which the list gets its full bottom padding, and that padding.
  float tabletRatio = 0.75f;
  int tabletPadding = 2000;

  void Bind(Binder& bind) override;

 private:
  void ShowTitle(int type);
  // The raid menu or the endless result panel that the panel was opened over, if any.
  Object* ModePanel(GameState state) const;

  Ref<Object> OBJ_RankingMenu;
  Ref<Label> rankingTitle_;
  Ref<Object> OBJ_SelectFlagMenu;
  // Leaves the picker once a flag is chosen, as the back key then does.
  Ref<Object> flagDone_;
  // What leads on while no flag is chosen.
  Ref<Object> flagHint_;
  Ref<Object> OBJ_WorldRanking1Btn;
  // Shows the chosen country and opens the picker to change it.
  Ref<Object> OBJ_selectFlagBtn;
  Ref<Image> selectedFlag_;
  // The list's column, whose last child is the room kept below its rows.
  Ref<Object> layoutGroup;
  Ref<Object> OBJ_ScoreInfoMenu;
  Ref<Object> scoreInfoIcon_;
  Ref<Label> scoreInfoText_;
  Ref<Label> scoreInfoScore_;
  Color scorePointsColor_;
  std::array<Ref<Object>, 3> OBJ_Crown;
};
