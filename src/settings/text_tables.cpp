/*
 * Builds the interface texts of one language at a time and answers lookups by key. The constructor
 * reads what all languages share: the text resource, the row map, the English built-in texts and
 * the extra rows. Fill picks a language's column, composes the texts into one map, lays the extra
 * rows over them and copies entries from the map into the public tables and strings. Find reads
 * the map directly.
 */
#include "settings/text_tables.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr std::string_view kResourcePath = "text/CSV_Orvalis.csv";
constexpr std::string_view kRowMapPath = "text/row_map.txt";

// Fill gathers a table from the keys that begin with the name given here, so each name must be
// spelled as in the definitions, SRT_etc included. A name without matching keys leaves its table
// empty and raises no error.
constexpr std::pair<std::string_view, TextTable TextTables::*> kTables[] = {
    {"STR_Ability", &TextTables::STR_Ability},
    {"STR_AbilityRank1", &TextTables::STR_AbilityRank1},
    {"STR_AbilityRank2", &TextTables::STR_AbilityRank2},
    {"STR_AbilityRank3", &TextTables::STR_AbilityRank3},
    {"STR_AbilityRank4", &TextTables::STR_AbilityRank4},
    {"STR_challenge", &TextTables::STR_challenge},
    {"STR_challengeMission", &TextTables::STR_challengeMission},
    {"STR_dailyMission", &TextTables::STR_dailyMission},
    {"STR_dailyMissionList", &TextTables::STR_dailyMissionList},
    {"STR_dailyRandomMission", &TextTables::STR_dailyRandomMission},
    {"STR_destroyTitle", &TextTables::STR_destroyTitle},
    {"STR_droneName", &TextTables::STR_droneName},
    {"STR_energy", &TextTables::STR_energy},
    {"SRT_etc", &TextTables::SRT_etc},
    {"STR_Etc", &TextTables::STR_Etc},
    {"STR_EventHalloween", &TextTables::STR_EventHalloween},
    {"STR_EventPack", &TextTables::STR_EventPack},
    {"STR_FreeShopReward", &TextTables::STR_FreeShopReward},
    {"STR_gameMenu", &TextTables::STR_gameMenu},
    {"STR_infinity", &TextTables::STR_infinity},
    {"STR_main", &TextTables::STR_main},
    {"STR_medalShop", &TextTables::STR_medalShop},
    {"STR_option", &TextTables::STR_option},
    {"STR_playerGrade", &TextTables::STR_playerGrade},
    {"STR_playerGradePlus", &TextTables::STR_playerGradePlus},
    {"STR_playerName", &TextTables::STR_playerName},
    {"STR_playerUnlock", &TextTables::STR_playerUnlock},
    {"STR_Quest", &TextTables::STR_Quest},
    {"STR_QuestList", &TextTables::STR_QuestList},
    {"STR_raid", &TextTables::STR_raid},
    {"STR_randomBox", &TextTables::STR_randomBox},
    {"STR_Ranking", &TextTables::STR_Ranking},
    {"STR_ResetTime", &TextTables::STR_ResetTime},
    {"STR_secretQuestClear", &TextTables::STR_secretQuestClear},
    {"STR_secretQuestList", &TextTables::STR_secretQuestList},
    {"STR_shop", &TextTables::STR_shop},
    {"STR_skill", &TextTables::STR_skill},
    {"STR_skillDrone", &TextTables::STR_skillDrone},
    {"STR_sMission", &TextTables::STR_sMission},
    {"STR_sMissionInfo", &TextTables::STR_sMissionInfo},
    {"STR_sMissionName", &TextTables::STR_sMissionName},
    {"STR_upgrade", &TextTables::STR_upgrade},
    {"STR_weekly", &TextTables::STR_weekly},
    {"STR_weeklyBoss", &TextTables::STR_weeklyBoss},
};

constexpr std::pair<std::string_view, std::string TextTables::*> kSingleTexts[] = {
    {"STR_bonusMission1_1", &TextTables::STR_bonusMission1_1},
    {"STR_bonusMission1_2", &TextTables::STR_bonusMission1_2},
    {"STR_bonusMission2_1", &TextTables::STR_bonusMission2_1},
    {"STR_bonusMission2_2", &TextTables::STR_bonusMission2_2},
    {"STR_bonusMission3_1", &TextTables::STR_bonusMission3_1},
    {"STR_bonusMission3_2", &TextTables::STR_bonusMission3_2},
    {"STR_dateAndTimeMessage", &TextTables::STR_dateAndTimeMessage},
    {"STR_dateAndTimeMessage2", &TextTables::STR_dateAndTimeMessage2},
    {"STR_droneUnlock", &TextTables::STR_droneUnlock},
    {"STR_EventMissionTitle", &TextTables::STR_EventMissionTitle},
    {"STR_premium", &TextTables::STR_premium},
    {"STR_rewardLevelMessage", &TextTables::STR_rewardLevelMessage},
    {"STR_Roulette", &TextTables::STR_Roulette},
    {"STR_secretQuestLock", &TextTables::STR_secretQuestLock},
    {"STR_ShopCustom", &TextTables::STR_ShopCustom},
    {"STR_ShopGrowthPack", &TextTables::STR_ShopGrowthPack},
    {"STR_timeReward", &TextTables::STR_timeReward},
    {"STR_toastMessage", &TextTables::STR_toastMessage},
};

std::string BuiltInPath(Language language) {
  return fmt::format("text/built_in/{}.txt", InfoOf(language).fileName);
}

// Returns a view into the row, valid only while the row lives and is unchanged. A row without the
// column reads as empty.
std::string_view Cell(const CSVReader::Row& row, std::string_view column) {
  const auto found = row.find(column);
  return found != row.end() ? found->second : std::string_view();
}

}  // namespace

const std::string& TextTable::operator[](int index) const {
  // Static, because the caller receives a reference that must outlive the call.
  static const std::string kNoText;
  return index >= 0 && index < size() ? entries[static_cast<size_t>(index)] : kNoText;
}

// The initialiser of data calls readFile, which works because the class declares readFile first;
// members are initialised in that order.
TextTables::TextTables(FileReader reader, const std::vector<std::string>& extraFiles)
    : readFile(std::move(reader)), data(CSVReader::Read(readFile(kResourcePath))) {
  sharedDefinitions.Add(kRowMapPath, readFile(kRowMapPath));
  const std::string englishPath = BuiltInPath(Language::English);
  // Added after the row map, so the English built-in text wins where both define a key.
  sharedDefinitions.Add(englishPath, readFile(englishPath));
  for (const std::string& path : extraFiles) {
    AddExtraRows(path);
  }
}

void TextTables::Fill(Language language) {
  const std::string_view column = InfoOf(language).column;
  std::vector<std::string_view> cells;
  cells.reserve(data.size());
  // The position in cells is the row number that definitions use, so a row without this column
  // must still take its place, as an empty cell.
  for (const CSVReader::Row& row : data) {
    cells.push_back(Cell(row, column));
  }

  // Works on a copy, so that one language's own definitions do not carry over into the next Fill.
  // Keys that the language's file leaves out keep their shared definition, such as the English
  // built-in text.
  TextDefinitions definitions = sharedDefinitions;
  if (language != Language::English) {
    const std::string path = BuiltInPath(language);
    definitions.Add(path, readFile(path));
  }
  // Assigned one by one, so that the pointers Find has handed out stay valid.
  for (auto& [key, text] : definitions.Compose(cells)) {
    texts[key] = std::move(text);
  }
  // Comes after the composed texts, so an extra row wins over a definition of the same key. A
  // missing translation gives an empty text here, without falling back to English.
  for (const auto& [key, row] : extraRows) {
    texts[key] = Cell(row, column);
  }

  for (const auto& [name, member] : kTables) {
    // Replaces the table's strings, so a reference taken through operator[] must not be kept
    // across Fill, unlike a pointer from Find.
    this->*member = CollectTable(name);
  }
  for (const auto& [name, member] : kSingleTexts) {
    const std::string* text = Find(name);
    this->*member = text != nullptr ? *text : std::string();
  }
}

const std::string* TextTables::Find(std::string_view key) const {
  const auto found = texts.find(key);
  return found != texts.end() ? &found->second : nullptr;
}

void TextTables::AddExtraRows(const std::string& path) {
  for (CSVReader::Row& row : CSVReader::Read(readFile(path))) {
    // Copied out before the row is moved into the map. Rows without a key cell all get the empty
    // key, so the second of them throws.
    const std::string key(Cell(row, "key"));
    if (!extraRows.emplace(key, std::move(row)).second) {
      throw std::runtime_error(fmt::format("{}: the key {} is already taken", path, key));
    }
  }
}

// Counts up from 0 and stops at the first gap: with entries 0, 1 and 3 the table has size 2, and
// entry 3 can be reached only through Find.
TextTable TextTables::CollectTable(std::string_view name) const {
  std::vector<std::string> entries;
  while (const std::string* text = Find(fmt::format("{}[{}]", name, entries.size()))) {
    entries.push_back(*text);
  }
  return TextTable(std::move(entries));
}
