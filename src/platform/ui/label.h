#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/render/graphic.h"
#include "platform/render/typesetter.h"

// The text of the current language for a key, or nothing for an unknown key.
using TextSource = std::function<const std::string*(std::string_view key)>;

// Outlined type that shrinks to fit its object's box. In content, "@key" within the text stands
// for a text of the current language and follows it when the language changes.
class Label : public Graphic {
 public:
  float fontSize = 56;

  // With its tags, and with its keys replaced.
  std::string Text() const;
  std::string PlainText() const;

  void SetText(std::string text);
  void SetNumber(long long number) { SetText(std::to_string(number)); }

  // A text with "@key" in it, as content would write it.
  void SetKeyedText(std::string text);

  Typesetter::Fit Measure() const;
  Typesetter::Setting Lines() const;

  // The size of its smallest type once shrunk to fit, in its object's units.
  float SmallestTypeSize() const;

  // Whether the text comes from keys of the current language, rather than from code.
  bool IsKeyed() const { return keyed_; }

  void Bind(Binder& bind) override;
  void Draw(Painter& painter) const override;

 private:
  TextBlock Block(float artScale) const;

  std::string text_;
  float nominal_ = 0;
  float outline_ = -1;
  TextAlign align_ = TextAlign::Centre;
  bool top_ = false;
  bool wrap_ = false;
  bool literal_ = false;
  bool keyed_ = false;
};
