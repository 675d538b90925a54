#include "online/ranking_menu.h"

REGISTER_COMPONENT(RankingMenu);

void RankingMenu::Bind(Binder&) {}

void RankingMenu::Ranking_Crown() {}

void RankingMenu::Close_RankingMenu() {}

void RankingMenu::Close_RankingFlagMenu() {}

void RankingMenu::Close_ScoreInfo() {}
