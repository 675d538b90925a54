/*
 * Checks WriteXml and ParseXml against each other by a round trip, then the line numbers that
 * ParseXml keeps on elements and puts into its errors after the source name it was given.
 */
#include "platform/store/xml.h"

#include <gmock/gmock.h>

namespace {

TEST(XmlTest, AttributesSurviveInOrderWhateverTheyHold) {
  const XmlElement save{"Save", {{"z", "a&b<\"c\">"}, {"a", "two\nlines\t한"}, {"m", ""}}};
  const XmlElement root = ParseXml(WriteXml({"ROOT", {}, {save}}), "cloud");
  ASSERT_NE(root.FindElement("Save"), nullptr);
  EXPECT_EQ(root.FindElement("Save")->attributes, save.attributes);
  EXPECT_EQ(WriteXml({"ROOT", {}, {{"Save", {{"a", "1"}}}}}), "<ROOT><Save a=\"1\"/></ROOT>");
}

TEST(XmlTest, ElementsKnowTheirLines) {
  const XmlElement root = ParseXml("<!-- -->\r\n<a x='&amp;\r\n'>text\n\n<b/></a>\n<!-- -->", "a");
  EXPECT_EQ(root.line, 2);
  ASSERT_EQ(root.children.size(), 1);
  EXPECT_EQ(root.children[0].line, 5);
}

TEST(XmlTest, AMistakeNamesItsSourceAndLine) {
  std::string opening;
  std::string closing;
  // The tags balance, so depth is the sole reason left to refuse them.
  for (int depth = 0; depth < 100000; ++depth) {
    opening += "<a>";
    closing += "</a>";
  }
  const std::pair<std::string, std::string> kCases[] = {
      {"", "f.xml:1: "},
      {"<a>\n<b>\n</a>", "f.xml:3: "},
      {"<a>\n<b x='1' y='2' x='3'/></a>", "f.xml:2: the attribute \"x\""},
      {"<a/>\n<b/>", "f.xml:2: "},
      {opening + closing, "f.xml:1: elements are nested"},
  };
  for (const auto& mistake : kCases) {
    EXPECT_THAT([&] { ParseXml(mistake.first, "f.xml"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(mistake.second)));
  }
}

}  // namespace
