/*
 * Draws the quest rows and pays their claims: row 0 is the secret quest, and rows 1 to 8 are the
 * ordinary lines. Set_Quest rebuilds the levels, goals, progress, badges and row order from the
 * saves. The other methods lean on what it leaves behind, as Claim trusts the claim button and
 * Check_SecretQuest the drawn level. Game events only raise saved counters, which show at the next
 * redraw. Rows count from 0 in code and from 1 in the saved keys.
 */
#include "rewards/quest_manager.h"

#include <algorithm>

#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "core/icon_bar.h"
#include "core/lobby.h"
#include "core/reward_panel.h"
#include "hangar/ability_manager.h"
#include "hangar/hangar_prefs.h"
#include "online/social_mnger.h"
#include "rewards/rewards_prefs.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(QuestManager);

namespace {

// The goal given for a level past a row's last. Progress could still reach it, so the drawing code
// also tests the level before offering a claim.
constexpr int kFinished = 999;
constexpr int kStagesPerSecretLevel = 15;

using Goals = std::array<int, QuestManager::kLevels>;
// By row: the secret quest's tasks, then the lines 1 to 6. Lines 7 and 8 have no end.
constexpr std::array<Goals, 7> kGoals{{
    {7, 50, 10, 25, 100, 30, 10},
    {3, 15, 40, 80, 140, 220, 320},
    {4, 15, 40, 80, 120, 160, 200},
    {8, 24, 80, 160, 240, 320, 400},
    {1, 5, 10, 15, 20, 25, 30},
    {2, 3, 4, 5, 6, 7, 8},
    {2, 3, 4, 5, 6, 7, 8},
}};

// The grade a fighter or drone starts at, by pair.
int BaseGrade(int craft) {
  // Two craft share each starting grade: indexes 0 and 1 start at 0, 2 and 3 at 1, 4 and 5 at 2.
  return craft / 2;
}

Pref<int> Level(int row) {
  return kQuestLevelPref[row + 1];
}

// The level a row has come to. A save can hold any number; past its last level a row is done, and
// the endless rows' goals stop growing before they overflow.
int StoredLevel(int row) {
  constexpr int kEndlessCeiling = 100'000;
  return std::clamp(Level(row).Get(), 0, row >= 7 ? kEndlessCeiling : QuestManager::kLevels);
}

Pref<int> Complete(int row) {
  return kQuestCompletePref[row + 1];
}

}  // namespace

int QuestManager::Goal(int row, int level) {
  if (row == 7) {
    // The endless rows grow by formula: level 3 asks for 8 here and for 4 in row 8.
    return 2 * level + 2;
  }
  if (row == 8) {
    return level + 1;
  }
  // The level is tested before it indexes the table, while an unknown row throws from at().
  return level >= 0 && level < kLevels ? kGoals.at(row)[level] : kFinished;
}

void QuestManager::Bind(Binder& bind) {
  BIND(OBJ_QuestMenu, scroll_QuestList, questList_, TXT_stone, OBJ_QuestList, questSlider_,
       questClaim_, questClaimLabel_, questProgress_, questLevel_, secretLock_, OBJ_AbilityMenu);
  OPERATIONS(&QuestManager::Get_RewardSecret, &QuestManager::Get_Reward,
             &QuestManager::Go_AbilityPage);
}

void QuestManager::OnStart() {
  CallAfter(1, &QuestManager::Start_Quest);
}

void QuestManager::Start_Quest() {
  scroll_QuestList->SetPosition(1);
  TXT_stone->SetNumber(kStonePref.Count());
  Set_QuestText();
  Set_Quest();
}

void QuestManager::Set_QuestText() {
  for (const Ref<Label>& label : questClaimLabel_) {
    label->SetText(GM->LocalMng->STR_dailyMission[2]);
  }
}

void QuestManager::Set_Quest() {
  // The count and the badge start from nothing, and each claimable row raises them again below.
  NUM_alarmQuest = 0;
  GM->OBJ_Alarm[Alarm_Quest]->Hide();
  std::vector<int> claimable;
  DrawSecret(claimable);
  for (int row = 1; row < kRows; ++row) {
    DrawLine(row, claimable);
  }
  // The rows that can be claimed come first, the last drawn on top, then the secret quest.
  std::vector<int> order(claimable.rbegin(), claimable.rend());
  // With rows 2 and 5 claimable the order becomes 5, 2, 0, 1, 3, 4, 6, 7, 8.
  for (int row = 0; row < kRows; ++row) {
    if (std::find(order.begin(), order.end(), row) == order.end()) {
      order.push_back(row);
    }
  }
  for (const int row : order) {
    OBJ_QuestList[row]->SetParent(questList_->object);
  }
  questList_->Arrange();
  // The list jumps back to its starting position only when there is something to claim; otherwise
  // the player's scroll position is kept.
  if (!claimable.empty()) {
    scroll_QuestList->SetPosition(1);
  }
}

void QuestManager::ShowRow(int row, int progress) {
  // NUM_questGoal must be set for the row beforehand. The button state written here is the one
  // Claim goes by.
  questSlider_[row]->SetMax(static_cast<float>(NUM_questGoal[row]));
  questSlider_[row]->SetValue(static_cast<float>(progress));
  questClaim_[row]->SetInteractable(progress >= NUM_questGoal[row]);
}

void QuestManager::DrawSecret(std::vector<int>& claimable) {
  const LocalizingMnger& texts = *GM->LocalMng;
  const int level = StoredLevel(0);
  NUM_questLevel[0] = level;
  // Each level opens 15 stages after the one before. At level 2 the bound is 30, so a
  // NUM_lastClearLevel of 30 is still locked and 31 opens it.
  if (GM->NUM_lastClearLevel - 1 < kStagesPerSecretLevel * level) {
    questSlider_[0]->SetValue(0);
    questClaim_[0]->SetInteractable(false);
    questProgress_[0]->SetText(fmt::format("{} - {}{}{}", texts.STR_secretQuestLock,
                                           texts.SRT_etc[1], kStagesPerSecretLevel * level,
                                           texts.SRT_etc[2]));
    questLevel_[0]->SetText(
        fmt::format("{}{}\n{}", texts.STR_Quest[1], level + 1, texts.STR_Quest[2]));
    secretLock_->Show();
    return;
  }
  NUM_questGoal[0] = Goal(0, level);
  OBJ_QuestList[0]->SetActive(level < kLevels);
  int progress = 0;
  if (level == 0) {
    // The first task counts different fighters, either owned or tried out. Each has one slot, so
    // flying the same one twice counts once. Fighter 1 is left out, and fighter 2 uses slot 0.
    for (int fighter = 2; fighter <= kCraftCount; ++fighter) {
      if (kPlayerUnlockPref[fighter].Get() > 0 || kQuestTestPlayPref[fighter].Get() > 0) {
        Num_TestPlay[fighter - 2] = 1;
      }
    }
    progress = static_cast<int>(std::count(Num_TestPlay.begin(), Num_TestPlay.end(), 1));
  } else {
    // Later tasks use the counter that Check_SecretQuest raises.
    progress = Complete(0).Count();
  }
  NUM_questComplete[0] = progress;
  ShowRow(0, progress);
  if (progress >= NUM_questGoal[0] && level < kLevels) {
    claimable.push_back(0);
    ++NUM_alarmQuest;
    GM->OBJ_Alarm[Alarm_QuestTab]->Show();
    GM->OBJ_Alarm[Alarm_Quest]->Show();
  }
  // A finished quest has no next task to name, so the text lookup by level must not be reached.
  if (level >= kLevels) {
    return;
  }
  questProgress_[0]->SetText(
      fmt::format("{} ({}/{})", texts.STR_secretQuestList[level], progress, NUM_questGoal[0]));
  secretLock_->Hide();
  questLevel_[0]->SetText(
      fmt::format("{}{}\n{}", texts.STR_Quest[1], level + 1, texts.STR_Quest[2]));
}

void QuestManager::DrawLine(int row, std::vector<int>& claimable) {
  const int level = StoredLevel(row);
  NUM_questLevel[row] = level;
  NUM_questGoal[row] = Goal(row, level);
  const bool endless = row >= 7;
  OBJ_QuestList[row]->SetActive(endless || level < kLevels);
  // These rows recompute their progress from other saves on each draw, which undoes the zero Claim
  // writes. Owning 4 fighters therefore allows row 5's goals of 2, 3 and 4 one after another. Rows
  // 2 to 4 have only their counter and start again from 0 after a claim.
  switch (row) {
    case 1:
      Complete(1).Set(kAttendNumAllPref.Count());
      break;
    case 5:
      Check_Quest6();
      break;
    case 6:
      Check_Quest7();
      break;
    case 7:
      Check_Quest8();
      break;
    case 8:
      Check_Quest9();
      break;
    default:
      break;
  }
  const int progress = Complete(row).Count();
  NUM_questComplete[row] = progress;
  ShowRow(row, progress);
  // The level test keeps a finished row from being claimed should its progress reach kFinished.
  if (progress >= NUM_questGoal[row] && (endless || level < kLevels)) {
    claimable.push_back(row);
    ++NUM_alarmQuest;
    GM->OBJ_Alarm[Alarm_QuestTab]->Show();
    GM->OBJ_Alarm[Alarm_Quest]->Show();
  }
  const LocalizingMnger& texts = *GM->LocalMng;
  // The text list has no entry for the secret quest, so row 1 takes its first text.
  questProgress_[row]->SetText(
      fmt::format("{} ({}/{})", texts.STR_QuestList[row - 1], progress, NUM_questGoal[row]));
  questLevel_[row]->SetText(
      fmt::format("{}{}{}", texts.STR_Quest[3], level + 1, texts.STR_Quest[4]));
}

void QuestManager::Check_QuestAlarm() {
  // Redraws first, because NUM_alarmQuest is only as fresh as the last Set_Quest.
  Set_Quest();
  if (NUM_alarmQuest >= 1) {
    GM->OBJ_Alarm[Alarm_QuestTab]->Show();
    GM->OBJ_Alarm[Alarm_QuestTab]->Parent()->Show();
  }
}

void QuestManager::Check_Quest(int NUM_quest) {
  // Takes the saved key's number, not the row: 3 feeds row 2. Nothing is redrawn here.
  kQuestCompletePref[NUM_quest].Add(1);
}

void QuestManager::Check_SecretQuest(int questLevel) {
  // An event counts only while the secret quest stands at its task, and never in a try-out.
  if (questLevel == NUM_questLevel[0] && !GM->OK_testPlay) {
    Complete(0).Add(1);
  }
}

void QuestManager::Check_Quest6() {
  // Starts at 1 for the first fighter, which counts as owned without a lookup. The 6 in the
  // method's name is the saved key; the row is 5.
  int owned = 1;
  for (int fighter = 2; fighter <= kCraftCount; ++fighter) {
    owned += kPlayerUnlockPref[fighter].Get() > 0 ? 1 : 0;
  }
  Complete(5).Set(owned);
}

void QuestManager::Check_Quest7() {
  int owned = 1;
  for (int drone = 2; drone <= kCraftCount; ++drone) {
    owned += kDroneUnlockPref[drone].Get() > 0 ? 1 : 0;
  }
  Complete(6).Set(owned);
}

void QuestManager::Check_Quest8() {
  int points = 0;
  for (int fighter = 0; fighter < kCraftCount; ++fighter) {
    // Two points for each grade above the starting one, and one more for the plus mark. Index 4
    // starts at grade 2, so grade 5 with the mark gives 2 x 3 + 1 = 7.
    points += 2 * (GM->NUM_PlayerGrade[fighter] - BaseGrade(fighter));
    points += kPlayerGradePlusPref[fighter + 1].Get() == 1 ? 1 : 0;
  }
  // Grades below their starting values would make the sum negative, so it stops at 0.
  Complete(7).Set(std::max(points, 0));
}

void QuestManager::Check_Quest9() {
  int points = 0;
  for (int drone = 0; drone < kCraftCount; ++drone) {
    // Drones earn one point a grade, half of what fighters do, and have no plus mark.
    points += GM->NUM_DroneGrade[drone] - BaseGrade(drone);
  }
  Complete(8).Set(std::max(points, 0));
}

void QuestManager::Get_RewardSecret() {
  Claim(0);
}

void QuestManager::Get_Reward(int questNum) {
  // Row 0 is refused here because the secret quest is claimed through Get_RewardSecret.
  if (questNum >= 1 && questNum < kRows) {
    Claim(questNum);
  }
}

void QuestManager::Claim(int row) {
  if (!questClaim_[row]->IsInteractable()) {
    return;
  }
  // Turned off before the level moves, so a repeated press cannot take a second stone for the same
  // goal.
  questClaim_[row]->SetInteractable(false);
  ++NUM_questLevel[row];
  // The level being raised came through StoredLevel, so an out-of-range save is replaced by a
  // valid number at the first claim.
  Level(row).Set(NUM_questLevel[row]);
  // Progress beyond the goal is dropped: a counter standing at 6 for a goal of 4 starts again from
  // 0.
  Complete(row).Set(0);
  GM->rewardPanel->Get_StonePopup(1);
  if (row == 0) {
    // The level has already moved on, so clearing the first task makes it 1 and picks note 0. The
    // cap keeps the index at kLevels - 1 or below.
    GM->rewardPanel->ShowNote(
        GM->LocalMng->STR_secretQuestClear[std::min(NUM_questLevel[0], kLevels) - 1]);
  }
  // Comes after the saves are written, since it reads the new level and progress from them.
  Set_Quest();
  GM->abilityManager->Check_AbilityAllBtn();
  GM->social->Event_QuestComplete(row);
}

void QuestManager::ShowStones(int stones) {
  TXT_stone->SetNumber(stones);
}

void QuestManager::NoteTestFlight(int fighter) {
  // The number here is one less than in the saved keys: 1 means fighter 2, which fills slot 0 and
  // is saved under key 2, matching DrawSecret. 0, the first fighter, does not count, nor does a
  // flight after the first task is done.
  if (NUM_questLevel[0] == 0 && fighter > 0 && fighter <= kOtherFighters) {
    Num_TestPlay[fighter - 1] = 1;
    kQuestTestPlayPref[fighter + 1].Set(1);
  }
}

void QuestManager::Go_Quest() {
  if (GM->GS == GameState::QuestMenu) {
    return;
  }
  GM->lobby->Go_Lobby2();
  // Set after Go_Lobby2, so that the quest menu is the state that remains.
  GM->GS = GameState::QuestMenu;
  GM->lobby->SetShown(false);
  GM->iconBar->SelectTab(IconBtn_Quest);
  OBJ_QuestMenu->Show();
  // Picks up counters that Check_Quest and Check_SecretQuest raised since the last draw.
  Set_Quest();
}

void QuestManager::Go_AbilityPage() {
  GM->lobby->Go_Lobby2();
  GM->GS = GameState::AbilityMenu;
  OBJ_AbilityMenu->Show();
  GM->abilityManager->Check_AbilityAllBtn();
}
