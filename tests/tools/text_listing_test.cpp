// The driver's text listing, read back as another program reads it: one line a text, three fields
// split by tabs, the escapes undone. Whatever the game shows must come back unchanged.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include "driver/text_listing.h"
#include "settings/content_texts.h"
#include "settings/text_tables.h"

namespace {

std::string DriverOutput(const std::string& arguments) {
  FILE* pipe = popen(fmt::format("'{}' {}", ORVALIS_DRIVE, arguments).c_str(), "r");
  std::string output;
  char buffer[65536];
  for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    output.append(buffer, got);
  }
  EXPECT_EQ(pclose(pipe), 0);
  return output;
}

// The reader's side: \n, \r and \t back to what they stand for; any other backslash is wrong.
std::optional<std::string> Unescaped(std::string_view field) {
  std::string text;
  for (size_t at = 0; at < field.size(); ++at) {
    if (field[at] != '\\') {
      text += field[at];
      continue;
    }
    const char next = at + 1 < field.size() ? field[++at] : '\0';
    if (next == 'n') {
      text += '\n';
    } else if (next == 'r') {
      text += '\r';
    } else if (next == 't') {
      text += '\t';
    } else {
      return std::nullopt;
    }
  }
  return text;
}

TEST(TextListing, EscapesLineEndsAndTabsOnly) {
  EXPECT_EQ(TextListingLine(9, "STR_shop[8]", "a\nb\r\nc\td é"),
            "9\tSTR_shop[8]\ta\\nb\\r\\nc\\td é");
  EXPECT_EQ(TextListingLine(0, "SRT_etc[2]", ""), "0\tSRT_etc[2]\t");
}

TEST(TextListing, TheDriverListsEveryTextOfEveryLanguageAsTheGameComposesIt) {
  std::map<int, std::map<std::string, std::string>> listed;
  int lastLanguage = 0;
  std::istringstream output(DriverOutput("texts"));
  static const std::regex kLine(R"(([0-9])\t([A-Za-z_][A-Za-z0-9_.]*(\[[0-9]+\])?)\t([^\t\r]*))");
  for (std::string line; std::getline(output, line);) {
    std::smatch field;
    ASSERT_TRUE(std::regex_match(line, field, kLine)) << line;
    const int language = std::stoi(field.str(1));
    EXPECT_GE(language, lastLanguage) << line;
    lastLanguage = language;
    const std::optional<std::string> text = Unescaped(field.str(4));
    ASSERT_TRUE(text.has_value()) << line;
    EXPECT_TRUE(listed[language].emplace(field.str(2), *text).second) << "listed twice: " << line;
  }

  ASSERT_EQ(listed.size(), kLanguages.size());
  TextTables tables(ReadContent, ExtraFiles());
  for (const LanguageInfo& info : kLanguages) {
    SCOPED_TRACE(info.column);
    tables.Fill(info.language);
    const auto& texts = tables.AllTexts();
    const std::map<std::string, std::string> expected(texts.begin(), texts.end());
    EXPECT_TRUE(listed[static_cast<int>(info.language)] == expected);
  }
  // The listing is more than a few texts, and it kept line ends and the spaces at their ends.
  EXPECT_GT(listed[0].size(), 500U);
  EXPECT_THAT(listed[0]["STR_droneUnlock"], testing::HasSubstr("</color>\nShows"));
  EXPECT_EQ(listed[0]["SRT_etc[0]"], "To unlock: ");
  EXPECT_THAT(listed[0]["TXT_Etc[0]"], testing::HasSubstr(" \r\nDon't"));
}

}  // namespace
