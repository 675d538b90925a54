/*
 * Feeds small definition sources and lists of cells to the composer and compares the resulting
 * keys and texts, or the message of the error thrown. Cells are addressed by their index, so row 0
 * is the first one.
 */
#include "settings/text_definitions.h"

#include <gmock/gmock.h>

namespace {

TextDefinitions::Texts Compose(std::string_view source,
                               const std::vector<std::string_view>& cells = {}) {
  TextDefinitions definitions;
  definitions.Add("map.txt", source);
  return definitions.Compose(cells);
}

TEST(TextDefinitions, ComposesPiecesAndHonoursTheEmptyMarkerOnlyInBrackets) {
  const auto texts = Compose(R"(
      # A copy may come before its source.
      copy[0..1] = kept + "#\r\n"
      kept = (row 0 + " ")
      dropped = (" " + row 1) + "tail"
      plain = row 1
      missing = row 7 + "!")",
                             {"word", "empty"});
  // The cell "empty" blanks its whole bracket, so the space before it goes too and "tail" remains;
  // outside brackets the same cell is an ordinary word. Row 7 does not exist and adds nothing.
  const TextDefinitions::Texts expected = {{"copy[0]", "word #\r\n"}, {"copy[1]", "word #\r\n"},
                                           {"kept", "word "},         {"dropped", "tail"},
                                           {"plain", "empty"},        {"missing", "!"}};
  EXPECT_EQ(texts, expected);
}

TEST(TextDefinitions, MistakesNameTheirLine) {
  for (const std::string line : {"a = \"open", "a = row x", "a = (row 1", "a \"b\"", "a = b",
                                 "a = a", "a = \"b\" \"c\"", "a = \"b\\\"", "a = b[2..1]"}) {
    // The leading newline puts the mistake on the second line, which the message must name after
    // the file.
    EXPECT_THAT([&] { Compose("\n" + line); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("map.txt:2: ")))
        << line;
  }
}

}  // namespace
