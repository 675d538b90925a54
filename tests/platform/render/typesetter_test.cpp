#include "platform/render/typesetter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The texts of a block's lines as they are set.
std::vector<std::string> LinesOf(Typesetter& typesetter, const TextBlock& block) {
  const Typesetter::Setting setting = typesetter.Lines(block);
  std::vector<std::string> lines;
  lines.reserve(setting.lines.size());
  for (const Typesetter::Line& line : setting.lines) {
    lines.push_back(setting.plain.substr(line.begin, line.end - line.begin));
  }
  return lines;
}

// A box just wide enough for `head` on one line at full size, so that a plain break would come
// right after it.
TextBlock WrappedAfter(Typesetter& typesetter, const std::string& head, const std::string& text) {
  TextBlock block{.text = head, .box = {40, 0}, .fontSize = 40};
  while (typesetter.Measure(block).share < 1) {
    block.box.x += 4;
  }
  // Pango's own measure of the line may be a unit wider than the fit allows.
  block.box.x += 4;
  block.text = text;
  block.wrap = true;
  return block;
}

TEST(Typesetter, AWrappedParagraphNeverEndsOnALoneWord) {
  Typesetter typesetter;
  typesetter.SetLanguage("en");
  const std::string head = "If the game is tough, check out YouTube strategy";
  const std::vector<std::string> lines =
      LinesOf(typesetter, WrappedAfter(typesetter, head, head + " videos!\nSecond paragraph"));
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[0], "If the game is tough, check out YouTube ");
  EXPECT_EQ(lines[1], "strategy videos!");
  EXPECT_EQ(lines[2], "Second paragraph");

  // Two words may still go a line each, rather than shrink.
  const TextBlock caption{.text = "Daily reward", .box = {150, 0}, .fontSize = 40, .wrap = true};
  EXPECT_EQ(typesetter.Measure(caption).share, 1);
  EXPECT_EQ(LinesOf(typesetter, caption).size(), 2U);

  // Nor when the last two words together are wider than the box.
  const TextBlock narrow{
      .text = "Get one marvellous reward", .box = {250, 0}, .fontSize = 40, .wrap = true};
  EXPECT_EQ(typesetter.Measure(narrow).share, 1);
  EXPECT_EQ(LinesOf(typesetter, narrow).back(), "reward");
}

TEST(Typesetter, JapaneseAndChineseBreakBetweenWordsOnly) {
  struct Case {
    const char* language;
    std::string head;  // A plain break by signs would fall inside the word after it.
    std::string word;
    std::string tail;
  };
  for (const Case& example : std::vector<Case>{
           {"ja", "ステージをクリアしてメ", "メダル", "ダルを手に入れよう"},
           // A word's kana ending and the particles after it stay on its line.
           {"ja", "ゲーム内の広告を見て、報酬を獲得してくだ", "獲得してください", "さい。"},
           {"ja", "選択した破片の1つを取得でき", "取得できます", "ます。"},
           {"zh-TW", "請確認您的網路連線後無論如", "無論如何", "何都要再試一次"},
       }) {
    SCOPED_TRACE(example.language);
    Typesetter typesetter;
    typesetter.SetLanguage(example.language);
    const std::string text = example.head + example.tail;
    const std::vector<std::string> lines =
        LinesOf(typesetter, WrappedAfter(typesetter, example.head, text));
    ASSERT_GE(lines.size(), 2U);
    bool whole = false;
    for (const std::string& line : lines) {
      whole = whole || line.find(example.word) != std::string::npos;
    }
    EXPECT_TRUE(whole) << lines[0] << " / " << lines[1];
  }
}

TEST(Typesetter, UnwrappedTextKeepsItsLines) {
  Typesetter typesetter;
  const std::vector<std::string> lines =
      LinesOf(typesetter, {.text = "One two\nthree", .box = {120, 0}, .fontSize = 40});
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[1], "three");
}

}  // namespace
