/*
 * Opens and closes the ranking panel over the lobby, the raid menu or the endless result screen.
 * Go_RankingMenu stores the board type in the leaderboard component, diverts to the flag picker
 * while no country is chosen, and otherwise dresses the panel and starts the load.
 * Close_RankingFlagMenu leads back into it with the stored type, so the player lands on the board
 * first asked for. Marks kept in GM, such as OK_raid and OK_backLock, carry the state between
 * these calls. The score popup and the crown stand apart from that path.
 */
#include "online/ranking_menu.h"

#include "core/game_mnger.h"
#include "core/lobby.h"
#include "core/notices.h"
#include "core/popup.h"
#include "online/leaderboard_manager.h"
#include "online/online_prefs.h"
#include "online/ranking_rules.h"
#include "online/social_mnger.h"
#include "platform/render/camera.h"
#include "platform/services/services.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(RankingMenu);

namespace {

// At the full padding the list keeps about a row's height free below its last row, so that the
// last row can be scrolled clear of the frame's lower edge.
constexpr float kListUnitsPerPaddingUnit = 0.1f;
constexpr Color kRaidScoreColor{0, 0.557f, 1, 1};

// Climbs to the topmost ancestor, so that a Find from there reaches panels outside this
// component's own branch. The object must not be null; one without a parent is its own root.
Object* SceneRoot(Object* object) {
  while (object->Parent() != nullptr) {
    object = object->Parent();
  }
  return object;
}

}  // namespace

void RankingMenu::Bind(Binder& bind) {
  BIND(OBJ_RankingMenu, rankingTitle_, OBJ_SelectFlagMenu, flagDone_, flagHint_,
       OBJ_WorldRanking1Btn, OBJ_selectFlagBtn, selectedFlag_, layoutGroup, OBJ_ScoreInfoMenu,
       scoreInfoIcon_, scoreInfoText_, scoreInfoScore_, OBJ_Crown);
  // The scene's color is kept before Go_ScoreInfo first overwrites it, since the points and the
  // raid's blue score share this label.
  scorePointsColor_ = scoreInfoScore_->color;
  OPERATIONS(&RankingMenu::Go_RankingMenu, &RankingMenu::Close_RankingMenu,
             &RankingMenu::Change_RankingFlag, &RankingMenu::Close_RankingFlagMenu,
             &RankingMenu::Go_ScoreInfo, &RankingMenu::Close_ScoreInfo);
}

Object* RankingMenu::ModePanel(GameState state) const {
  // The modes' own screens, found by the names their panels carry.
  const char* name = state == GameState::RaidMenu         ? "OBJ_RaidMene"
                     : state == GameState::InfinityResult ? "OBJ_InfinityResultMenu"
                                                          : nullptr;
  return name == nullptr ? nullptr : SceneRoot(object)->Find(name);
}

// With the default settings, a view of shape 0.5625 gets three quarters of the full padding, 1500,
// which makes the room 150 units high; from 0.75 on it is 200.
void RankingMenu::AdjustBottomPadding() {
  // The game shows its view whole on every screen, so the view's shape is the screen's.
  const int padding =
      FittedBottomPadding(kCanvasSize.x / kCanvasSize.y, tabletRatio, tabletPadding);
  Object* room = layoutGroup->Child(layoutGroup->ChildCount() - 1);
  room->size.y = static_cast<float>(padding) * kListUnitsPerPaddingUnit;
}

void RankingMenu::Ranking_Crown() {
  const int places[] = {kMyRankPref.Get(), kMyRankRaidPref.Get(), kMyRankInfinityBombPref.Get(),
                        kMyRankInfinityRoketPref.Get()};
  int best = 0;
  // Counting down lets the best place be written last: places 2, 0, 3 and 0 set 3 and then 2, so
  // the second crown shows. A place never read is 0 and matches nothing, and with no place in the
  // top three all crowns go off.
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
  // Returning before anything is changed leaves the current screen as it was under the notice.
  if (!Outside().device->IsNetworkReachable()) {
    GM->notices->Go_ConnectErrorMenu();
    return;
  }
  if (RankingType == Ranking_WorldSeason1) {
    OBJ_WorldRanking1Btn->Hide();
  } else if (RankingType == Ranking_WorldSeason2) {
    OBJ_WorldRanking1Btn->Show();
  } else if (RankingType == Ranking_InfinityBomb && GM->NUM_infinityMode == Infinity_Roket) {
    // A request for the bomb board becomes one for the rocket board when that is the endless mode
    // in play.
    RankingType = Ranking_InfinityRocket;
  }
  LeaderboardManager& boards = *GM->leaderboard;
  // Stored ahead of the flag check, because Close_RankingFlagMenu reopens the panel with this
  // value.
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
    // Marks that the panel goes back to the raid menu when it closes.
    GM->OK_raid = true;
  }
  if (Object* panel = ModePanel(GM->GS)) {
    panel->Hide();
  }
  ShowTitle(RankingType);
  GM->social->ShowRankingHeader();
  selectedFlag_->sprite = Sprite(FlagSprite(GM->NUM_flag));
  OBJ_selectFlagBtn->Show();
  GM->OK_RankingMenu = true;
  GM->OBJ_IconGroup->Hide();
  OBJ_RankingMenu->Show();
  // Without a sign-in no load starts. With one, the board's identifier is set before the load, and
  // the endless result screen's request is dropped because these rows are for the panel.
  if (SocialMnger::OK_Login) {
    boards.leaderboardID = boards.STR_leaderboardID[RankingType];
    boards.OBJ_RankingGroup->Hide();
    boards.OBJ_GoogleplayLogin->Hide();
    boards.OK_InfinityRankCheck = false;
    boards.AttemptToDisplayLeaderboard();
  }
  AdjustBottomPadding();
}

void RankingMenu::ShowTitle(int type) {
  const LocalizingMnger& texts = *GM->LocalMng;
  switch (type) {
    case Ranking_WorldSeason1:
      // The pattern comes from the texts at run time, so fmt::runtime is needed to pass it; a
      // malformed one throws when it is formatted.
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
  // The raid mark is tested first and used up here, so that the next closing does not lead to the
  // raid menu again. The endless result keeps its state, and any other state falls back to the
  // lobby.
  if (GM->OK_raid) {
    GM->OK_raid = false;
    GM->GS = GameState::RaidMenu;
  } else if (GM->GS != GameState::InfinityResult) {
    GM->GS = GameState::Lobby;
    GM->lobby->SetShown(true);
    GM->OBJ_IconBarMenu->Show();
    GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  }
  // This has to follow the change of GS above, which decides the panel to bring back; the lobby
  // has none.
  if (Object* panel = ModePanel(GM->GS)) {
    panel->Show();
  }
  GM->OBJ_IconGroup->Show();
  OBJ_RankingMenu->Hide();
  OBJ_selectFlagBtn->Hide();
  GM->OBJ_LoadingMenu->Hide();
  OBJ_WorldRanking1Btn->Hide();
}

void RankingMenu::Go_RankingFlagMenu() {
  // No way back until a country is chosen.
  GM->OK_backLock = true;
  GM->OK_RankingFlagMenu = true;
  OBJ_RankingMenu->Hide();
  OBJ_SelectFlagMenu->Show();
  OBJ_selectFlagBtn->Hide();
  flagDone_->Hide();
  flagHint_->Show();
  GM->OBJ_IconBarMenu->Parent()->SetActive(false);
  GM->OBJ_IconGroup->Hide();
  GM->lobby->SetShown(false);
  OBJ_WorldRanking1Btn->Hide();
}

void RankingMenu::Change_RankingFlag() {
  const int chosen = GM->NUM_flag;
  Go_RankingFlagMenu();
  // The picker is opened first, since opening it locks the way back and hides the done button,
  // which would undo any unlocking that the selection leads to.
  GM->leaderboard->SelectFlag(chosen);
}

void RankingMenu::AllowLeavingFlagMenu() {
  GM->OK_backLock = false;
  GM->OBJ_IconBarMenu->Parent()->SetActive(true);
  // The parent that Go_RankingFlagMenu switched off is active again, but the bar itself stays
  // hidden while the picker is open.
  GM->OBJ_IconBarMenu->Hide();
  GM->OBJ_IconBtn[IconBtn_Back]->Show();
  flagHint_->Hide();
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
  // The lobby comes back before the panel is asked for. A world board hides it again, but with the
  // network gone Go_RankingMenu returns early and the lobby has to be there.
  if (GM->GS == GameState::Lobby) {
    GM->lobby->SetShown(true);
    GM->OBJ_IconBarMenu->Show();
  }
  Go_RankingMenu(GM->leaderboard->NUM_RankingType);
}

void RankingMenu::Go_ScoreInfo() {
  // On the raid menu the popup explains the raid's score and shows the menu's own, in blue; the
  // points belong to the world ranking.
  const bool raid = GM->GS == GameState::RaidMenu;
  scoreInfoText_->SetText(raid ? GM->LocalMng->STR_raid[4] : GM->LocalMng->STR_Ranking[4]);
  scoreInfoIcon_->SetActive(!raid);
  if (raid) {
    const Object* raidScore = SceneRoot(object)->Find("raidScore");
    const Label* shown = raidScore != nullptr ? raidScore->TryGet<Label>() : nullptr;
    // Without such a label the text is emptied, so that points from an earlier opening do not stay
    // in the raid's popup.
    scoreInfoScore_->SetText(shown != nullptr ? shown->Text() : "");
    scoreInfoScore_->color = kRaidScoreColor;
  } else {
    scoreInfoScore_->SetText(DeviceGroupedNumber(GM->leaderboard->Get_WorldRankingScore()));
    scoreInfoScore_->color = scorePointsColor_;
  }
  GM->OK_ScoreInfo = true;
  DropIn(OBJ_ScoreInfoMenu);
}

void RankingMenu::Close_ScoreInfo() {
  GM->OK_ScoreInfo = false;
  OBJ_ScoreInfoMenu->Hide();
}
