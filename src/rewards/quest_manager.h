#pragma once

#include <array>
#include <vector>

#include "platform/platform.h"

enum QuestCounter : int {
  QuestCounter_Challenge = 3,
  QuestCounter_SpecialMission,
  QuestCounter_Raid
};

enum SecretQuest : int {
  SecretQuest_TestPlay,
  SecretQuest_Bomb,
  SecretQuest_Continue,
  SecretQuest_SpecialSupply,
  SecretQuest_ShieldItem,
  SecretQuest_SecondBomb,
  SecretQuest_RaidBoss,
};

// Nine long quests: a secret one whose tasks come one after another, and eight lines that follow
// the player's progress. Each level reached pays one growth stone, and levels never go back.
class QuestManager : public Component {
 public:
  static constexpr int kRows = 9;
  static constexpr int kLevels = 7;
  // Fighters 2 to 8, which the first secret task asks to own or try.
  static constexpr int kOtherFighters = 7;
  // The goal of a row's level; 999 once the row is finished.
  static int Goal(int row, int level);

  void Start_Quest();
  void Set_QuestText();
  void Set_Quest();
  void Check_QuestAlarm();
  void Check_Quest(int NUM_quest);
  void Check_SecretQuest(int questLevel);
  void Check_Quest6();
  void Check_Quest7();
  void Check_Quest8();
  void Check_Quest9();
  void Get_RewardSecret();
  void Get_Reward(int questNum);

  void Go_Quest();
  void Go_AbilityPage();

  // A try-out of that fighter has ended.
  void NoteTestFlight(int fighter);

  void ShowStones(int stones);

  void Bind(Binder& bind) override;
  void OnStart() override;

  std::array<int, kRows> NUM_questLevel{};
  std::array<int, kRows> NUM_questGoal{};
  std::array<int, kRows> NUM_questComplete{};
  std::array<int, kOtherFighters> Num_TestPlay{};
  int NUM_alarmQuest = 0;
  int OK_secretQuest6 = 0;
  // Moved into whichever of the quest and ability pages is open.
  Ref<Label> TXT_stone;

 private:
  void DrawSecret(std::vector<int>& claimable);
  void DrawLine(int row, std::vector<int>& claimable);
  void ShowRow(int row, int progress);
  void Claim(int row);

  Ref<Object> OBJ_QuestMenu;
  Ref<ScrollView> scroll_QuestList;
  Ref<Layout> questList_;
  std::array<Ref<Object>, kRows> OBJ_QuestList;
  std::array<Ref<Slider>, kRows> questSlider_;
  std::array<Ref<Button>, kRows> questClaim_;
  std::array<Ref<Label>, kRows> questClaimLabel_;
  std::array<Ref<Label>, kRows> questProgress_;
  std::array<Ref<Label>, kRows> questLevel_;
  Ref<Object> secretLock_;
  Ref<Object> OBJ_AbilityMenu;
};
