/*
 * Pins how CSV text becomes rows keyed by the header: cell decoding, which lines yield a row, and
 * lines that do not fit the header.
 */
#include "settings/csv_reader.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<CSVReader::Row>;

TEST(CSVReader, DecodesCells) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("x, y")", "x, y"},   {"one<br>two", "one\ntwo"},
      {"1<c>000", "1,000"},    {"007", "007"},
      {R"("")", ""},           {R"("""a""b""")", R"(a""b)"},
      {R"(a\b<b\r>)", "ab\n"}, {" min ", " min "},
  };
  for (const auto& [cell, text] : cases) {
    const Rows expected = {{{"key", "k"}, {"text", text}, {"last", "z"}}};
    EXPECT_EQ(CSVReader::Read("key,text,last\nk," + cell + ",z"), expected) << cell;
  }
}

// A lone \r ends a line too. Blank lines and the one whose first cell is empty give no row, so 2
// follows 1 directly.
TEST(CSVReader, SkippedLinesTakeNoNumberWhateverTheLineBreak) {
  const Rows expected = {{{"a", "1"}}, {{"a", "2"}}, {{"a", "3"}}};
  EXPECT_EQ(CSVReader::Read("a\r\n1\n\r,skipped\r2\r\n\r\n3\n"), expected);
  EXPECT_TRUE(CSVReader::Read("").empty());
  EXPECT_TRUE(CSVReader::Read("a,b").empty());
}

// Of two columns with one name the later cell wins: 1,2,3,4 under a,b,a keeps 3 and drops 4.
TEST(CSVReader, ToleratesRaggedLines) {
  const Rows expected = {{{"a", "1"}}, {{"a", "3"}, {"b", "2"}}, {{"a", "1,x"}, {"b", "2"}}};
  EXPECT_EQ(CSVReader::Read("a,b,a\n1\n1,2,3,4\n1,x\",2"), expected);
}

}  // namespace
