#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/math.h"
#include "platform/render/bitmap.h"

enum class TextAlign { Left, Centre, Right };

// A text and how it is set. Lengths are in canvas units.
struct TextBlock {
  std::string text;

  // A side of zero is unlimited. The text shrinks until it fits, down to kSmallestShare.
  Vec2 box{0};
  float fontSize = 56;

  // The size that a tag <size=N> is relative to.
  float nominalSize = 56;
  float outline = 0;
  Color color = kWhite;
  TextAlign align = TextAlign::Centre;
  bool wrap = false;

  // Tags are drawn as they stand, for names that come from outside. Such a text on one line that
  // does not fit at the smallest type ends in an ellipsis.
  bool literal = false;

  bool operator==(const TextBlock&) const = default;
};

// Sets texts with the tags <b>, <size=N> and <color=...> in the game's type.
class Typesetter {
 public:
  static constexpr float kSmallestShare = 0.45f;

  struct Fit {
    float share = 1;
    bool overflows = false;
    bool missesGlyphs = false;
  };

  Typesetter();
  ~Typesetter();

  // Chooses the forms of Chinese, Japanese and Korean characters: "en", "ko", "ja", "zh-CN",
  // "zh-TW".
  void SetLanguage(std::string_view language);
  const std::string& Language() const { return language_; }

  Fit Measure(const TextBlock& block);

  // How a block is set once shrunk to fit: its text without tags, and each line's bytes of it.
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    // It carries on a paragraph that the box's width broke.
    bool wrapped = false;
  };
  struct Setting {
    std::string plain;
    std::vector<Line> lines;
  };
  Setting Lines(const TextBlock& block);

  // The picture has MarginOf(block) around the text on every side.
  Bitmap Draw(const TextBlock& block, float pixelsPerUnit);
  static float MarginOf(const TextBlock& block) { return block.outline * 2 + 6; }

 private:
  struct Press;

  Press& Started();

  std::string language_ = "en";
  std::unique_ptr<Press> press_;
  // Reads the fonts once on its own, so that the first text of the game does not wait for it.
  std::jthread fontReader_;
};
