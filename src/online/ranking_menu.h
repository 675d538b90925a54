#pragma once

#include "platform/platform.h"

// The ranking menus.
class RankingMenu : public Component {
 public:
  void Ranking_Crown();
  void Close_RankingMenu();
  void Close_RankingFlagMenu();
  void Close_ScoreInfo();

  void Bind(Binder& bind) override;
};
