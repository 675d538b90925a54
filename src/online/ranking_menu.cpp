#include "online/ranking_menu.h"

#include "core/game_mnger.h"
#include "core/lobby.h"
#include "core/notices.h"
#include "core/popup.h"
#include "online/leaderboard_manager.h"
#include "online/online_prefs.h"
#include "online/ranking_rules.h"
#include "online/social_mnger.h"
#include "platform/services/services.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(RankingMenu);

void RankingMenu::Bind(Binder& bind) {
  BIND(OBJ_RankingMenu, rankingTitle_, OBJ_SelectFlagMenu, flagDone_, OBJ_WorldRanking1Btn,
       OBJ_ScoreInfoMenu, scoreInfoText_, scoreInfoScore_, OBJ_Crown);
  OPERATIONS(&RankingMenu::Go_RankingMenu, &RankingMenu::Close_RankingMenu,
             &RankingMenu::Close_RankingFlagMenu, &RankingMenu::Go_ScoreInfo,
             &RankingMenu::Close_ScoreInfo);
}

void RankingMenu::Ranking_Crown() {
  const int places[] = {kMyRankPref.Get(), kMyRankRaidPref.Get(), kMyRankInfinityBombPref.Get(),
                        kMyRankInfinityRoketPref.Get()};
  int best = 0;
  for (int place = 3; place >= 1; --place) {
    if (std::ranges::find(places, place) != std::end(places)) {
      best = place;
    }
  }
  for (int crown = 0; crown < std::ssize(OBJ_Crown); ++crown) {
    OBJ_Crown[crown]->SetActive(crown + 1 == best);
  }
}

void RankingMenu::Go_RankingMenu(int RankingType) {
  if (!Outside().device->IsNetworkReachable()) {
    GM->notices->Go_ConnectErrorMenu();
    return;
  }
  if (RankingType == Ranking_WorldSeason1) {
    OBJ_WorldRanking1Btn->Hide();
  } else if (RankingType == Ranking_WorldSeason2) {
    OBJ_WorldRanking1Btn->Show();
  } else if (RankingType == Ranking_InfinityBomb && GM->NUM_infinityMode == Infinity_Roket) {
    RankingType = Ranking_InfinityRocket;
  }
  LeaderboardManager& boards = *GM->leaderboard;
  boards.NUM_RankingType = RankingType;
  GM->NUM_flag = kUserFlagPref.Get();
  if (!IsChosenFlag(GM->NUM_flag)) {
    Go_RankingFlagMenu();
    return;
  }
  if (RankingType == Ranking_WorldSeason1 || RankingType == Ranking_WorldSeason2) {
    GM->lobby->SetShown(false);
    GM->OBJ_IconBarMenu->Hide();
    GM->OBJ_IconBtn[IconBtn_Back]->Show();
  } else if (RankingType == Ranking_Raid) {
    GM->OK_raid = true;
  }
  ShowTitle(RankingType);
  GM->social->ShowRankingHeader();
  GM->OK_RankingMenu = true;
  GM->OBJ_IconGroup->Hide();
  OBJ_RankingMenu->Show();
  if (SocialMnger::OK_Login) {
    boards.leaderboardID = boards.STR_leaderboardID[RankingType];
    boards.OBJ_RankingGroup->Hide();
    boards.OBJ_GoogleplayLogin->Hide();
    boards.OK_InfinityRankCheck = false;
    boards.AttemptToDisplayLeaderboard();
  }
}

void RankingMenu::ShowTitle(int type) {
  const LocalizingMnger& texts = *GM->LocalMng;
  switch (type) {
    case Ranking_WorldSeason1:
      rankingTitle_->SetText(fmt::format(fmt::runtime(texts.STR_Ranking[3]), "1") + " " +
                             texts.Text("ranking.ended"));
      break;
    case Ranking_WorldSeason2:
      rankingTitle_->SetText(fmt::format(fmt::runtime(texts.STR_Ranking[3]), "2"));
      break;
    case Ranking_Raid:
      rankingTitle_->SetText(texts.STR_raid[3]);
      break;
    default:
      rankingTitle_->SetText(texts.STR_infinity[0] + "(" +
                             texts.STR_infinity[type == Ranking_InfinityRocket ? 2 : 1] + ")");
      break;
  }
}

void RankingMenu::Close_RankingMenu() {
  GM->OK_RankingMenu = false;
  if (GM->OK_raid) {
    GM->OK_raid = false;
    GM->GS = GameState::RaidMenu;
  } else if (GM->GS != GameState::InfinityResult) {
    GM->GS = GameState::Lobby;
    GM->lobby->SetShown(true);
    GM->OBJ_IconBarMenu->Show();
    GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  }
  GM->OBJ_IconGroup->Show();
  OBJ_RankingMenu->Hide();
  GM->OBJ_LoadingMenu->Hide();
  OBJ_WorldRanking1Btn->Hide();
}

void RankingMenu::Go_RankingFlagMenu() {
  GM->OK_backLock = true;
  GM->OK_RankingFlagMenu = true;
  OBJ_RankingMenu->Hide();
  OBJ_SelectFlagMenu->Show();
  flagDone_->Hide();
  GM->OBJ_IconBarMenu->Parent()->SetActive(false);
  GM->OBJ_IconGroup->Hide();
  GM->lobby->SetShown(false);
  OBJ_WorldRanking1Btn->Hide();
}

void RankingMenu::AllowLeavingFlagMenu() {
  GM->OK_backLock = false;
  GM->OBJ_IconBarMenu->Parent()->SetActive(true);
  GM->OBJ_IconBarMenu->Hide();
  GM->OBJ_IconBtn[IconBtn_Back]->Show();
  flagDone_->Show();
}

void RankingMenu::Close_RankingFlagMenu() {
  GM->OK_backLock = false;
  GM->OK_RankingFlagMenu = false;
  OBJ_SelectFlagMenu->Hide();
  GM->OBJ_IconBarMenu->Hide();
  GM->OBJ_IconGroup->Show();
  if (GM->GS == GameState::InfinityMenu) {
    return;
  }
  if (GM->GS == GameState::Lobby) {
    GM->lobby->SetShown(true);
    GM->OBJ_IconBarMenu->Show();
  }
  Go_RankingMenu(GM->leaderboard->NUM_RankingType);
}

void RankingMenu::Go_ScoreInfo() {
  const bool raid = GM->GS == GameState::RaidMenu;
  scoreInfoText_->SetText(raid ? GM->LocalMng->STR_raid[4] : GM->LocalMng->STR_Ranking[4]);
  scoreInfoScore_->SetText(GroupedNumber(GM->leaderboard->Get_WorldRankingScore()));
  scoreInfoScore_->object->SetActive(!raid);
  GM->OK_ScoreInfo = true;
  DropIn(OBJ_ScoreInfoMenu);
}

void RankingMenu::Close_ScoreInfo() {
  GM->OK_ScoreInfo = false;
  OBJ_ScoreInfoMenu->Hide();
}
