#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/csv_reader.h"
#include "settings/language.h"
#include "settings/text_definitions.h"

// A numbered list of texts in the current language.
class TextTable {
 public:
  TextTable() = default;
  explicit TextTable(std::vector<std::string> entries) : entries(std::move(entries)) {}

  // The empty text when there is no such entry.
  const std::string& operator[](int index) const;
  int size() const { return static_cast<int>(entries.size()); }

 private:
  std::vector<std::string> entries;
};

// Every interface text of the current language. Code reads the tables by name and index; screens
// bind labels by key through Find. content/text/README.md lists what each entry says.
class TextTables {
 public:
  using FileReader = std::function<std::string(std::string_view relativePath)>;

  // Paths are relative to the content folder, as in "text/extra/common.csv". There are no texts
  // until the first Fill.
  explicit TextTables(FileReader reader, const std::vector<std::string>& extraFiles);

  void Fill(Language language);

  // The text of "STR_energy[0]", "TXT_shop[3]", "STR_Roulette" or "save.restored"; null for an
  // unknown key. The pointer stays valid across Fill, and then reads the new language.
  const std::string* Find(std::string_view key) const;

  const TextDefinitions::Texts& AllTexts() const { return texts; }

  TextTable STR_Ability;
  TextTable STR_AbilityRank1;
  TextTable STR_AbilityRank2;
  TextTable STR_AbilityRank3;
  TextTable STR_AbilityRank4;
  TextTable STR_challenge;
  TextTable STR_challengeMission;
  TextTable STR_dailyMission;
  TextTable STR_dailyMissionList;
  TextTable STR_dailyRandomMission;
  TextTable STR_destroyTitle;
  TextTable STR_droneName;
  TextTable STR_energy;
  TextTable SRT_etc;
  TextTable STR_Etc;
  TextTable STR_EventHalloween;
  TextTable STR_EventPack;
  TextTable STR_FreeShopReward;
  TextTable STR_gameMenu;
  TextTable STR_infinity;
  TextTable STR_main;
  TextTable STR_medalShop;
  TextTable STR_option;
  TextTable STR_playerGrade;
  TextTable STR_playerGradePlus;
  TextTable STR_playerName;
  TextTable STR_playerUnlock;
  TextTable STR_Quest;
  TextTable STR_QuestList;
  TextTable STR_raid;
  TextTable STR_randomBox;
  TextTable STR_Ranking;
  TextTable STR_ResetTime;
  TextTable STR_secretQuestClear;
  TextTable STR_secretQuestList;
  TextTable STR_shop;
  TextTable STR_skill;
  TextTable STR_skillDrone;
  TextTable STR_sMission;
  TextTable STR_sMissionInfo;
  TextTable STR_sMissionName;
  TextTable STR_upgrade;
  TextTable STR_weekly;
  TextTable STR_weeklyBoss;

  std::string STR_bonusMission1_1;
  std::string STR_bonusMission1_2;
  std::string STR_bonusMission2_1;
  std::string STR_bonusMission2_2;
  std::string STR_bonusMission3_1;
  std::string STR_bonusMission3_2;
  std::string STR_dateAndTimeMessage;
  std::string STR_dateAndTimeMessage2;
  std::string STR_droneUnlock;
  std::string STR_EventMissionTitle;
  std::string STR_premium;
  std::string STR_rewardLevelMessage;
  std::string STR_Roulette;
  std::string STR_secretQuestLock;
  std::string STR_ShopCustom;
  std::string STR_ShopGrowthPack;
  std::string STR_timeReward;
  std::string STR_toastMessage;

 private:
  void AddExtraRows(const std::string& path);
  TextTable CollectTable(std::string_view name) const;

  FileReader readFile;
  std::vector<CSVReader::Row> data;
  std::map<std::string, CSVReader::Row> extraRows;
  TextDefinitions sharedDefinitions;
  TextDefinitions::Texts texts;
};
