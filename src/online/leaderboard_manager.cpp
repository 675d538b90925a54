/*
 * Reports the player's scores to the online boards and shows the lists that come back. A display
 * runs in steps: the top entries, then their names, then the rows, and last the player's own row.
 * All steps carry the same loadNumber_, so starting another display or timing out makes the
 * remaining answers stale. World boards pack points, flag, fighter and drone into one value, the
 * others a score and a flag, so a value must be unpacked in the form its board uses. On the
 * endless result screen the rows are also stored in preferences.
 */
#include "online/leaderboard_manager.h"

#include "core/game_mnger.h"
#include "core/popup.h"
#include "modes/mode_prefs.h"
#include "online/online_prefs.h"
#include "online/ranking_menu.h"
#include "online/ranking_rules.h"
#include "online/service_wait.h"
#include "online/social_mnger.h"
#include "platform/store/settings.h"
#include "rewards/daily_reward.h"

REGISTER_COMPONENT(RankRow);
REGISTER_COMPONENT(LeaderboardManager);

namespace {

constexpr int kFullList = 25;
constexpr int kInfinityResultRows = 3;
// The rows cached for the endless result are the top three at 0 to 2, with the player's own after
// them.
constexpr int kOwnCacheRow = 3;
// From one to five entries show the note about a short list; six do not.
constexpr std::size_t kFewRows = 6;
// A raid score this high is taken for a cheat and kept off the board.
constexpr int kRaidScoreCeiling = 25000;
// A trusted clock that reads a year before the world board existed is not trusted with it.
constexpr int kWorldBoardFirstYear = 2020;
// The player's own place and name, in the ice of the kit, on the navy of their row.
constexpr Color kOwnColor = Color::FromBytes(159, 220, 255);

// OnStart indexes this by ranking type, so the order must follow those types.
constexpr std::string_view kBoardSettings[] = {
    "leaderboards.world_season1", "leaderboards.raid", "leaderboards.infinity_bomb",
    "leaderboards.infinity_rocket", "leaderboards.world_season2"};

// A null result means that the board has no stored rank, as with the first world season;
// ShowOwnRow then skips the write.
const Pref<int>* OwnRankPref(int type) {
  switch (type) {
    case Ranking_Raid:
      return &kMyRankRaidPref;
    case Ranking_InfinityBomb:
      return &kMyRankInfinityBombPref;
    case Ranking_InfinityRocket:
      return &kMyRankInfinityRoketPref;
    case Ranking_WorldSeason2:
      return &kMyRankPref;
    default:
      return nullptr;
  }
}

bool IsWorldBoard(int type) {
  return type == Ranking_WorldSeason1 || type == Ranking_WorldSeason2;
}

}  // namespace

// Index 0 of kind "fighter" gives "fighters/fighter_1". An index outside the known craft, which an
// entry from the service could carry, gives the question mark.
std::string CraftSprite(std::string_view kind, int index) {
  return index >= 0 && index < kCraftCount ? fmt::format("{0}s/{0}_{1}", kind, index + 1)
                                           : std::string("icons/question");
}

std::string FlagSprite(int flag) {
  return fmt::format("flags/{}", flag == 0 ? 0 : ShownFlag(flag));
}

void RankRow::Bind(Binder& bind) {
  BIND(flag_, rank_, name_, score_);
  // Not every row has this one, so ShowRows tests it before use.
  BIND_OPTIONAL(info_);
}

void RankRow::Fill(int flag, int rank, const std::string& name, const std::string& score) {
  flag_->sprite = Sprite(FlagSprite(ShownFlag(flag)));
  rank_->SetNumber(rank);
  name_->SetText(name);
  score_->SetText(score);
  object->Show();
}

void RankRow::SetOwn() {
  rank_->color = kOwnColor;
  name_->color = kOwnColor;
}

void LeaderboardManager::Bind(Binder& bind) {
  BIND(OBJ_RankGroup, OBJ_MyRankGroup, emptyNote_, fewNote_, OBJ_RankingGroup, OBJ_GoogleplayLogin,
       OBJ_selectIcon, flagButton_, OBJ_UserInfoPopup, infoNumber_, infoName_, infoFighter_,
       infoFighterLevel_, infoDrone_, infoDroneLevel_, infoPlaceMark_);
  OPERATIONS(&LeaderboardManager::GetUserInfo, &LeaderboardManager::Close_GetUserInfo,
             &LeaderboardManager::SelectFlag, &LeaderboardManager::Login_Leaderboard);
}

void LeaderboardManager::OnStart() {
  for (int type = 0; type < kRankingTypeCount; ++type) {
    STR_leaderboardID[type] = Config().Text(kBoardSettings[type]);
  }
  // The first season's board is the initial choice, and AttemptToDisplayLeaderboard reports no
  // score to it.
  leaderboardID = STR_leaderboardID[Ranking_WorldSeason1];
  Object* root = object;
  // The ranking group is looked up from the topmost object, since it need not lie beneath this
  // component's own.
  while (root->Parent() != nullptr) {
    root = root->Parent();
  }
  OBJ_RankingMenuGroup = root->Find("OBJ_RankingMenuGroup");
  if (OBJ_RankingMenuGroup && OBJ_RankingMenuGroup->ChildCount() > 0) {
    const std::vector<RankRow*> rows = OBJ_RankingMenuGroup->Child(0)->FindAll<RankRow>();
    // Stops at the shorter of the two lists. Places without a row stay empty, which is why the
    // uses of OBJ_InfinityRankGroup test them first.
    for (std::size_t row = 0; row < rows.size() && row < OBJ_InfinityRankGroup.size(); ++row) {
      OBJ_InfinityRankGroup[row] = rows[row];
    }
  }
}

void LeaderboardManager::ShowInfinityList() {
  if (OBJ_RankingMenuGroup && OBJ_RankingMenuGroup->ChildCount() > 1) {
    OBJ_RankingMenuGroup->Child(1)->Hide();
    OBJ_RankingMenuGroup->Child(0)->Show();
  }
}

int LeaderboardManager::Get_WorldRankingScore() const {
  return kWorldRankingScorePref.Get();
}

// Adds to the stored total despite its name, so callers pass the points gained, not the new sum.
// The header is refreshed afterwards to show it.
void LeaderboardManager::Set_WorldRankingScore(int score) {
  kWorldRankingScorePref.Add(score);
  GM->social->ShowRankingHeader();
}

// Sends the score that belongs to the board in leaderboardID, which must be set first. Nothing
// goes out without server time or a chosen flag.
void LeaderboardManager::ReportScoreToLeaderboard() {
  if (!GM->dailyReward->OK_ServerTime) {
    return;
  }
  // A restored save may carry a number that is no country's, which counts as no choice.
  const int flag = kUserFlagPref.Get();
  if (!IsChosenFlag(flag)) {
    return;
  }
  const auto known = std::ranges::find(STR_leaderboardID, leaderboardID);
  // The board is recognised by its ID, not by NUM_RankingType, so a report does not depend on
  // which list is on display.
  const int type =
      known == STR_leaderboardID.end() ? -1 : static_cast<int>(known - STR_leaderboardID.begin());
  switch (type) {
    case Ranking_WorldSeason1:
      return;
    case Ranking_Raid:
      LbScore = kRaidBestScorePref.Get();
      // A score of exactly 25000 is already refused.
      if (LbScore >= kRaidScoreCeiling) {
        return;
      }
      break;
    case Ranking_InfinityBomb:
      LbScore = EndlessPref("InfinityBomb_", "BestScore").Get();
      break;
    case Ranking_InfinityRocket:
      LbScore = EndlessPref("InfinityRoket_", "BestScore").Get();
      break;
    case Ranking_WorldSeason2:
      LbScore = Get_WorldRankingScore();
      // Looks at the year of the daily reward's base time, in addition to the server time test
      // above.
      if (DailyReward::baseTime.Year() < kWorldBoardFirstYear) {
        return;
      }
      // Craft indexes are sent counting from zero, as CraftSprite expects them when another
      // player's details are opened.
      Outside().leaderboards->Report(
          leaderboardID, PackWorldValue({.points = LbScore,
                                         .flag = flag,
                                         .fighter = GM->NUM_currentPlayer,
                                         .fighterLevel = GM->NUM_PlayerLevel[GM->NUM_currentPlayer],
                                         .drone = GM->NUM_currentDrone,
                                         .droneLevel = GM->NUM_DroneLevel[GM->NUM_currentDrone]}));
      return;
    default:
      break;
  }
  Outside().leaderboards->Report(leaderboardID, PackShortValue({.score = LbScore, .flag = flag}));
}

void LeaderboardManager::AttemptToDisplayLeaderboard() {
  if (!SocialMnger::OK_Login) {
    return;
  }
  if (leaderboardID != STR_leaderboardID[Ranking_WorldSeason1]) {
    // Reporting comes before loading, so that the request for the list follows the new score.
    ReportScoreToLeaderboard();
  }
  DisplayLeaderboard();
}

std::string LeaderboardManager::ScoreText(std::int64_t score) const {
  return NUM_RankingType == Ranking_InfinityRocket ? MinutesAndSeconds(score)
                                                   : DeviceGroupedNumber(score);
}

void LeaderboardManager::DisplayLeaderboard() {
  for (RankRow* row : OBJ_RankGroup) {
    row->object->Hide();
  }
  emptyNote_->Hide();
  fewNote_->Hide();
  if (GM->GS == GameState::InfinityResult) {
    // The endless result screen shows the rows that come, never those of an older list.
    for (int row = 0; row < kInfinityResultRows; ++row) {
      if (OBJ_InfinityRankGroup[row]) {
        OBJ_InfinityRankGroup[row]->object->Hide();
      }
    }
  }
  // The request for a short list holds for one display: it is cleared here, and the next display
  // loads 25 rows again. The short list loads without the loading menu.
  if (OK_InfinityRankCheck) {
    scoresToDisplay = kInfinityResultRows;
    OK_InfinityRankCheck = false;
  } else {
    scoresToDisplay = kFullList;
    GM->OBJ_LoadingMenu->Show();
  }
  // If display 5 starts while 4 is still loading, answers that carry 4 no longer match and are
  // dropped.
  const int load = ++loadNumber_;
  RestartRoutine(&LeaderboardManager::GiveUpLoading, load);
  Ref<LeaderboardManager> self(this);
  Outside().leaderboards->LoadTop(
      leaderboardID, scoresToDisplay, [self, load](const Leaderboards::Entries& entries) {
        if (!self || load != self->loadNumber_) {
          return;
        }
        // A failed load has to stop the timer and hide the loading menu itself, because ShowRows,
        // which does so otherwise, is not reached.
        if (!entries) {
          self->StopRoutine(&LeaderboardManager::GiveUpLoading);
          GM->OBJ_LoadingMenu->Hide();
          return;
        }
        // The service may return more entries than there are rows; names are requested just for
        // those that can be shown.
        const auto count = std::min(entries->size(), self->OBJ_RankGroup.size());
        std::vector<std::string> players;
        for (std::size_t row = 0; row < count; ++row) {
          players.push_back((*entries)[row].playerId);
        }
        Outside().leaderboards->LoadNames(players,
                                          [self, load, entries](const Leaderboards::Names& names) {
                                            // The entries are captured by copy, since the
                                            // reference given to the outer callback need not be
                                            // valid when the names arrive.
                                            if (self && load == self->loadNumber_) {
                                              self->ShowRows(*entries, names);
                                            }
                                          });
      });
}

Routine LeaderboardManager::GiveUpLoading(int load) {
  co_await WaitForRealSeconds(kServiceAnswerSeconds);
  if (load == loadNumber_) {
    // Makes the load stale, so that a late list does not appear after the wait was given up.
    ++loadNumber_;
    GM->OBJ_LoadingMenu->Hide();
  }
}

void LeaderboardManager::ShowRows(const std::vector<LeaderboardEntry>& entries,
                                  const Leaderboards::Names& names) {
  StopRoutine(&LeaderboardManager::GiveUpLoading);
  const bool world = IsWorldBoard(NUM_RankingType);
  for (std::size_t row = 0; row < entries.size() && row < OBJ_RankGroup.size(); ++row) {
    const LeaderboardEntry& entry = entries[row];
    const int index = static_cast<int>(row);
    std::int64_t score = 0;
    int flag = 0;
    if (world) {
      const WorldEntry decoded = UnpackWorldValue(entry.value);
      score = decoded.points;
      flag = decoded.flag;
      // Keeps the packed value by row, from which GetUserInfo later unpacks the fighter and the
      // drone.
      scoreDict[index] = entry.value;
    } else {
      const ShortEntry decoded = UnpackShortValue(entry.value);
      score = decoded.score;
      flag = decoded.flag;
    }
    // Names are matched to entries by position. A failed name request or a list that is too short
    // still shows the rows, as "Unknown".
    std::string name = names && row < names->size() ? (*names)[row] : "";
    if (name.empty()) {
      name = "Unknown";
    }
    RankRow& shown = *OBJ_RankGroup[row];
    shown.Fill(flag, entry.rank, name, ScoreText(score));
    if (shown.info_) {
      shown.info_->SetActive(world);
    }
    // The flag goes in as it is shown, so the cached row and the visible one agree.
    CacheInfinityRow(index, entry.rank, score, ShownFlag(flag), name, index < kInfinityResultRows);
  }
  emptyNote_->SetActive(entries.empty());
  fewNote_->SetActive(!entries.empty() && entries.size() < kFewRows);
  OBJ_RankingGroup->Show();
  GM->OBJ_LoadingMenu->Hide();
  OBJ_GoogleplayLogin->Hide();
  ShowInfinityList();
  // Comes last because the own row is a separate request; the list is already visible while it
  // loads.
  DisplayLeaderboard_My();
}

void LeaderboardManager::CacheInfinityRow(int row, int rank, std::int64_t score, int flag,
                                          const std::string& name, bool shown) {
  if (GM->GS != GameState::InfinityResult) {
    return;
  }
  // The preference holds a smaller number than the service's 64-bit score, so a larger one is
  // stored as the greatest count it can keep. The visible row still gets the full score.
  const int clampedScore =
      static_cast<int>(std::min<std::int64_t>(score, Pref<int>::kLargestCount));
  const int mode = GM->NUM_infinityMode;
  if (mode == Infinity_Bomb || mode == Infinity_Roket) {
    const EndlessBoardPrefs& board =
        mode == Infinity_Roket ? kInfinityRocketBoardPrefs : kInfinityBombBoardPrefs;
    board.rank[row].Set(rank);
    board.score[row].Set(clampedScore);
    board.flag[row].Set(flag);
    board.name[row].Set(name);
  }
  if (shown && OBJ_InfinityRankGroup[row]) {
    OBJ_InfinityRankGroup[row]->Fill(flag, rank, name, ScoreText(score));
  }
}

void LeaderboardManager::DisplayLeaderboard_My() {
  // A board on which the player has no score must not show the last board's own row.
  OBJ_MyRankGroup->object->Hide();
  if (OBJ_InfinityRankGroup[kOwnCacheRow]) {
    OBJ_InfinityRankGroup[kOwnCacheRow]->object->Hide();
  }
  // Takes the current number without raising it, since the own row belongs to the list just shown.
  // A newer display makes this answer stale too.
  const int load = loadNumber_;
  Ref<LeaderboardManager> self(this);
  Outside().leaderboards->LoadOwn(
      leaderboardID, [self, load](const Leaderboards::Entries& entries) {
        // A failure or an empty answer leaves the own row hidden, as set above.
        if (self && load == self->loadNumber_ && entries && !entries->empty()) {
          self->ShowOwnRow(*entries);
        }
      });
}

void LeaderboardManager::ShowOwnRow(const std::vector<LeaderboardEntry>& entries) {
  const LeaderboardEntry& own = entries.front();
  const bool world = IsWorldBoard(NUM_RankingType);
  const std::int64_t score =
      world ? UnpackWorldValue(own.value).points : UnpackShortValue(own.value).score;
  const int flag =
      ShownFlag(world ? UnpackWorldValue(own.value).flag : UnpackShortValue(own.value).flag);
  const std::string name = Outside().signIn->DisplayName();
  OBJ_MyRankGroup->Fill(flag, own.rank, name, ScoreText(score));
  OBJ_MyRankGroup->SetOwn();
  NUM_MyRank = own.rank;
  if (const Pref<int>* pref = OwnRankPref(NUM_RankingType)) {
    pref->Set(own.rank);
  }
  // Called once NUM_MyRank and the stored rank both hold the new place.
  GM->rankingMenu->Ranking_Crown();
  CacheInfinityRow(kOwnCacheRow, own.rank, score, flag, name, true);
}

void LeaderboardManager::GetUserInfo(int index) {
  GM->OK_backLock = true;
  const auto kept = scoreDict.find(index);
  // A row with no kept value is unpacked from 0, so the popup still opens.
  const WorldEntry entry = UnpackWorldValue(kept == scoreDict.end() ? 0 : kept->second);
  infoNumber_->SetText(fmt::format("No.{}", index + 1));
  infoName_->SetText(index >= 0 && index < std::ssize(OBJ_RankGroup)
                         ? OBJ_RankGroup[index]->name_->Text()
                         : std::string());
  infoFighter_->sprite = Sprite(CraftSprite("fighter", entry.fighter));
  infoFighterLevel_->SetText(fmt::format("Lv.{}", entry.fighterLevel));
  infoDrone_->sprite = Sprite(CraftSprite("drone", entry.drone));
  infoDroneLevel_->SetText(fmt::format("Lv.{}", entry.droneLevel));
  // Lights the mark whose place equals the row and turns the others off; a row beyond the marks
  // lights none.
  for (int place = 0; place < std::ssize(infoPlaceMark_); ++place) {
    infoPlaceMark_[place]->SetActive(place == index);
  }
  DropIn(OBJ_UserInfoPopup);
}

void LeaderboardManager::Close_GetUserInfo() {
  GM->OK_backLock = false;
  OBJ_UserInfoPopup->Hide();
}

void LeaderboardManager::SelectFlag(int NUM_flag) {
  // Must come first: the flag less one indexes the flag buttons below, and a refused number leaves
  // the saved choice untouched.
  if (!IsChosenFlag(NUM_flag)) {
    return;
  }
  GM->NUM_flag = NUM_flag;
  kSelectFlagPref.Set(1);
  kUserFlagPref.Set(NUM_flag);
  // Flags count from one and buttons from zero, so flag 1 puts the selection icon on button 0.
  OBJ_selectIcon->SetParent(flagButton_[NUM_flag - 1], Vec3(0));
  OBJ_selectIcon->Show();
  GM->rankingMenu->AllowLeavingFlagMenu();
}

void LeaderboardManager::Login_Leaderboard() {
  if (!SocialMnger::OK_Login) {
    GM->social->Login_GooglePlay();
  }
}
