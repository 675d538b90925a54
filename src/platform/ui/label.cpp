/*
 * Holds a label's text and draws it as a picture placed in the object's box. Text from Bind or
 * SetKeyedText may hold @ marks, which Text replaces through the engine's text source on each
 * call, so a change of language shows at the next drawing; SetText takes its text as it stands.
 * Draw, Measure, Lines and SmallestTypeSize all start from Block, so they agree on what is set.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/content/binder.h"
#include "platform/engine/engine.h"
#include "platform/render/painter.h"
#include "platform/render/rich_text.h"

REGISTER_ELEMENT(Label, "label");

namespace {

// "STR_shop[3]" or "save.damaged", from the start of the text.
std::string_view KeyAtStartOf(std::string_view text) {
  std::string_view key(text.begin(), std::ranges::find_if_not(text, [](unsigned char letter) {
                         return std::isalnum(letter) != 0 || letter == '_' || letter == '.';
                       }));
  if (text.substr(key.size()).starts_with('[')) {
    return text.substr(0, text.find(']') + 1);
  }
  // A full stop after a key belongs to the sentence: "@save.damaged." asks for save.damaged.
  return key.substr(0, key.find_last_not_of('.') + 1);
}

// In "Buy @STR_shop[3]!" the key is STR_shop[3] and the ! stays. Inserted values are not searched
// for marks again.
std::string WithKeysReplaced(std::string_view text) {
  const TextSource& source = Engine::Current().textSource;
  std::string result;
  for (std::size_t mark = text.find('@'); mark != text.npos; mark = text.find('@')) {
    const std::string_view key = KeyAtStartOf(text.substr(mark + 1));
    const std::string* value = source ? source(key) : nullptr;
    if (value == nullptr) {
      throw std::invalid_argument("there is no text " + std::string(key));
    }
    result.append(text.substr(0, mark)).append(*value);
    text.remove_prefix(mark + 1 + key.size());
  }
  return result.append(text);
}

}  // namespace

void Label::Bind(Binder& bind) {
  bind.Field("font", fontSize);
  bind.Choice("align", align_, {"left", "centre", "right"});
  BIND(text_, color, nominal_, outline_, top_, wrap_, literal_);
  nominal_ = nominal_ > 0 ? nominal_ : fontSize;
  SetKeyedText(text_);
  try {
    // The result is dropped: the call makes an unknown key fail while binding, not at the first
    // drawing.
    Text();
  } catch (const std::invalid_argument& problem) {
    bind.Fail(problem.what());
  }
}

std::string Label::Text() const {
  return keyed_ ? WithKeysReplaced(text_) : text_;
}

std::string Label::PlainText() const {
  return literal_ ? Text() : RichText::Parse(Text()).plain;
}

void Label::SetText(std::string text) {
  text_ = std::move(text);
  keyed_ = false;
}

void Label::SetKeyedText(std::string text) {
  text_ = std::move(text);
  keyed_ = text_.find('@') != std::string::npos;
}

TextBlock Label::Block(float artScale) const {
  constexpr float kOutlineShare = 0.065f;
  TextBlock block{.text = Text(),
                  .box = object->size / artScale,
                  .fontSize = fontSize,
                  .nominalSize = nominal_ > 0 ? nominal_ : fontSize,
                  .outline = outline_ >= 0 ? outline_ : fontSize * kOutlineShare,
                  .align = align_,
                  .wrap = wrap_,
                  .literal = literal_};
  // A blank at the end would push a centred text aside.
  block.text.erase(block.text.find_last_not_of(' ') + 1);
  // White type is tinted when drawn, so that a colour can change without setting the text again.
  if (block.text.find("<color") != std::string::npos) {
    // Tinting would also change the marked-up colours, so the label's colour goes into the block.
    // Its alpha is left to Draw, or it would count twice.
    block.color = color.WithAlpha(1);
  }
  return block;
}

Typesetter::Fit Label::Measure() const {
  return Engine::Current().assets.typesetter.Measure(Block(1));
}

Typesetter::Setting Label::Lines() const {
  return Engine::Current().assets.typesetter.Lines(Block(1));
}

float Label::SmallestTypeSize() const {
  const TextBlock block = Block(1);
  float size = block.fontSize;
  if (!literal_) {
    for (const RichText::Span& span : RichText::Parse(block.text).spans) {
      if (span.size && span.begin < span.end) {
        // Sizes in markup are relative to the nominal size: 30 with a nominal size of 40 and a
        // font size of 20 gives 15.
        size = std::min(size, *span.size / block.nominalSize * block.fontSize);
      }
    }
  }
  return size * Measure().share;
}

void Label::Draw(Painter& painter) const {
  const float artScale = painter.ArtScale();
  // Type may be larger than its box, so at least eight by two font sizes are tested for
  // visibility.
  const Vec2 reach = glm::max(object->size, Vec2(8, 2) * fontSize * artScale);
  if (text_.empty() || color.a <= 0 ||
      !painter.IsVisible(painter.Place(Rect::Around(Vec2(0), reach)))) {
    return;
  }
  const TextBlock block = Block(artScale);
  const Picture picture = painter.PictureOf(block);
  const Vec2 size = picture.pixels / painter.PixelsPerUnit() * artScale;
  const Vec2 slack = (object->size - size) * 0.5f + Typesetter::MarginOf(block) * artScale;
  // align_ is 0, 1 or 2 and gives -1, 0 or 1. With a box 200 wide, a picture 120 wide and no
  // margin, slack is 40 and a left label's picture is centred at -40.
  const Vec2 side(static_cast<int>(align_) - 1, top_ ? 1 : 0);
  Corners corners = painter.Place(Rect::Around(slack * side, size));

  // On whole pixels, type stays as sharp as it was set.
  const Vec2 nudge =
      glm::round(corners[0] * painter.PixelsPerUnit()) / painter.PixelsPerUnit() - corners[0];
  for (Vec2& corner : corners) {
    corner += nudge;
  }
  const bool tinted = block.color == kWhite;
  painter.Add(picture, corners, {tinted ? color : kWhite.WithAlpha(color.a)});
}
