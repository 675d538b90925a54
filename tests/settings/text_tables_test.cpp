/*
 * Checks the game's translated texts, both the shipped content and the tables that are filled from
 * it. The translation cases go through every language and compare its markup and cells with the
 * English ones. The table cases fill a TextTables for a language and read the texts through
 * members or through string keys, which must agree, also after a change of language and with
 * incomplete content.
 */
#include "settings/text_tables.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "settings/content_texts.h"

namespace {

using testing::StartsWith;

TextTables Filled(Language language) {
  TextTables tables(ReadContent, ExtraFiles());
  tables.Fill(language);
  return tables;
}

// An unknown key gives a visible marker instead of a null pointer, so a failed comparison prints
// something readable.
std::string TextOf(const TextTables& tables, std::string_view key) {
  const std::string* text = tables.Find(key);
  return text != nullptr ? *text : "(unknown key)";
}

// A multiset ignores the order, which a translation may change, but still counts repeats. Lone
// braces match as well: "{0} of {1" yields "{0}" and "{", so a damaged placeholder differs from
// the English one.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{[^{}]*\}|[{}])");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

// Keeps the open tags on a stack, and a closing tag must match the newest: "<b><i></i></b>"
// passes, "<b><i></b></i>" does not. A tag that is never closed, such as a line break, counts as
// unbalanced.
bool TagsBalance(const std::string& text) {
  static const std::regex kTag(R"(<(/?)(\w+)[^>]*>)");
  std::vector<std::string> open;
  for (std::sregex_iterator tag(text.begin(), text.end(), kTag), end; tag != end; ++tag) {
    if (tag->length(1) == 0) {
      open.push_back(tag->str(2));
    } else if (!open.empty() && open.back() == tag->str(2)) {
      open.pop_back();
    } else {
      return false;
    }
  }
  return open.empty();
}

// Languages in Latin script share single words with English ("Normal", "Drone"); the others share
// only abbreviations.
bool NeedsTranslation(const std::string& english, Language language) {
  // A capital or small letter followed by two small ones is a word, so "HP" is passed over while
  // "Drone" counts. For Latin script two neighbouring words are needed: "Drone" is passed over and
  // "Play now" counts.
  static const std::regex kWord("[A-Za-z][a-z]{2}");
  static const std::regex kTwoWords("[A-Za-z]{2} [A-Za-z]{2}");
  const bool latin = language != Language::Korean && language != Language::Japanese &&
                     !InfoOf(language).tag.starts_with("zh");
  return english != "empty" && std::regex_search(english, latin ? kTwoWords : kWord);
}

TEST(Translations, EveryLanguageFillsEveryEntryWithMatchingMarkup) {
  // Reserved slots, and the words around a number that some grammars do without.
  const std::set<std::string> mayBeEmpty = {
      "SRT_etc[2]",          "SRT_etc[3]",   "SRT_etc[5]",   "STR_ResetTime[2]",
      "STR_bonusMission3_1", "STR_Quest[3]", "STR_Quest[4]", "STR_challengeMission[9]"};
  const TextTables english = Filled(Language::English);
  for (const LanguageInfo& info : kLanguages) {
    SCOPED_TRACE(info.column);
    const TextTables tables = Filled(info.language);
    // The sizes must agree first; otherwise a missing key would go unnoticed, since the loop
    // visits only the keys this language has.
    ASSERT_EQ(tables.AllTexts().size(), english.AllTexts().size());
    for (const auto& [key, text] : tables.AllTexts()) {
      EXPECT_TRUE(!text.empty() || mayBeEmpty.contains(key)) << key;
      // The word "empty" is a marker in the cells and must never reach the player as text.
      EXPECT_NE(text, "empty") << key;
      EXPECT_EQ(Placeholders(text), Placeholders(TextOf(english, key))) << key;
      EXPECT_TRUE(TagsBalance(text)) << key << ": " << text;
    }
  }
}

TEST(Translations, NoCellIsMissingOrLeftInEnglish) {
  std::vector<std::string> files = ExtraFiles();
  files.emplace_back("text/CSV_Orvalis.csv");
  for (const std::string& file : files) {
    for (CSVReader::Row& row : CSVReader::Read(ReadContent(file))) {
      const std::string& english = row["English(US)"];
      for (const LanguageInfo& info : kLanguages) {
        const std::string& cell = row[std::string(info.column)];
        // A cell equal to the English one is a fault only where the English text holds words that
        // this language would translate.
        const bool untranslated = info.language != Language::English && cell == english &&
                                  NeedsTranslation(english, info.language);
        // A cell may be blank only where the English one is blank too, and must be blank there.
        EXPECT_FALSE(untranslated || cell.empty() != english.empty())
            << file << ", " << info.column << ": " << english;
      }
    }
  }
}

// Definitions address cells by position, so a row inserted or lost in the middle would shift every
// later text to the wrong key.
TEST(Translations, RowsStandAtTheirNumbers) {
  const auto rows = CSVReader::Read(ReadContent("text/CSV_Orvalis.csv"));
  ASSERT_EQ(rows.size(), 250U);
  for (size_t number = 0; number < rows.size(); ++number) {
    ASSERT_EQ(rows[number].at("row"), std::to_string(number));
  }
}

TEST(TextTables, TablesAndKeysGiveTheSameTexts) {
  const TextTables tables = Filled(Language::English);
  EXPECT_EQ(tables.STR_skillDrone.size(), 15);
  // The table has 15 entries, so 14 is the last index; 15 and -1 lie outside and read as blank
  // instead of failing.
  EXPECT_EQ(tables.STR_skillDrone[14], TextOf(tables, "STR_skillDrone[14]"));
  EXPECT_EQ(tables.STR_skillDrone[15], "");
  EXPECT_EQ(tables.STR_skillDrone[-1], "");
  EXPECT_EQ(tables.SRT_etc[9], "days");
  EXPECT_EQ(tables.STR_Roulette, "Spin");
  EXPECT_EQ(TextOf(tables, "loading.caption"), "Loading..");
  // Find is stricter than the member tables: an index past the end and the bare name of a table
  // both give a null pointer.
  EXPECT_EQ(tables.Find("STR_skillDrone[15]"), nullptr);
  EXPECT_EQ(tables.Find("STR_skillDrone"), nullptr);
}

TEST(TextTables, ComposedTextsUseTheCurrentLanguage) {
  const TextTables korean = Filled(Language::Korean);
  EXPECT_THAT(korean.STR_skillDrone[14], StartsWith("<color=#A1FF00> 아폴로</color> "));
  EXPECT_EQ(TextOf(korean, "TXT_watchAd[4]"), "프리미엄 2일");
  EXPECT_EQ(TextOf(korean, "TXT_ShopGrowthPackList[11]"), "스테이지 100 완료");

  const TextTables german = Filled(Language::German);
  EXPECT_EQ(german.STR_AbilityRank1[5], "Angriff +10%<color=#FFC800> (Raid)</color>");
  EXPECT_EQ(TextOf(german, "TXT_gameMenu[4]"), "Sehr schwer");
  EXPECT_THAT(TextOf(german, "TXT_shopSupply[2]"), StartsWith("Wähle die Splitter"));
}

TEST(TextTables, ChangingLanguageLeavesNothingBehind) {
  TextTables tables = Filled(Language::English);
  // The pointer is taken before the refills and read after them, so Fill must keep each string at
  // its address and replace only its contents. The word expected at the end belongs to the last
  // language filled.
  const std::string* bound = tables.Find("TXT_challenge[19]");
  for (const LanguageInfo& info : kLanguages) {
    tables.Fill(info.language);
    // A table filled many times must equal one filled once, so no text of an earlier language may
    // survive.
    EXPECT_TRUE(tables.AllTexts() == Filled(info.language).AllTexts()) << info.column;
  }
  EXPECT_EQ(*bound, "Tantangan");
}

TEST(TextTables, MissingRowsAndColumnsReadAsEmpty) {
  // Only the CSV is cut down, to one row and the English column; other paths still give the real
  // content.
  const auto readShortResource = [](std::string_view path) {
    return path.ends_with(".csv") ? "row,English(US)\n0,007" : ReadContent(path);
  };
  TextTables tables(readShortResource, {});
  tables.Fill(Language::English);
  // The cell stays text, so its leading zeros are kept.
  EXPECT_EQ(tables.STR_main[0], "007");
  EXPECT_EQ(tables.STR_main[1], "");
  tables.Fill(Language::French);
  // French has no column here, so the English "007" must vanish, while the weekday below does not
  // depend on that CSV and is still found.
  EXPECT_EQ(tables.STR_main[0], "");
  EXPECT_EQ(tables.STR_weekly[0], "lundi");
}

TEST(TextTables, AKeyCannotBeDefinedTwice) {
  EXPECT_THROW(TextTables(ReadContent, {"text/extra/common.csv", "text/extra/common.csv"}),
               std::runtime_error);
}

}  // namespace
