/*
 * Splits tagged text into plain characters and the spans of size and colour that lie over them.
 * Parse walks the input once from the left and keeps a list of open tags, each with its name and
 * the index of its span, whose end is set when the closing tag comes. Whatever is no known tag
 * passes through one character at a time.
 */
#include "platform/render/rich_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "platform/content/values.h"

namespace {

// Brighter than the pure colours, to read on navy.
constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"red", {1, 0.3f, 0.27f}},     {"orange", {1, 0.65f, 0}}, {"yellow", {1, 0.92f, 0.1f}},
    {"green", {0.3f, 0.9f, 0.3f}}, {"lime", {0.3f, 1, 0.3f}}, {"cyan", {0.2f, 1, 1}},
    {"blue", {0.35f, 0.6f, 1}},    {"magenta", {1, 0.3f, 1}}, {"purple", {0.75f, 0.4f, 1}},
    {"grey", {0.6f, 0.6f, 0.6f}},  {"white", kWhite},         {"black", kBlack},
};

std::optional<Color> ColorOf(std::string_view value) {
  for (const auto& [name, color] : kNamedColors) {
    if (name == value) {
      return color;
    }
  }
  const bool hexadecimal = (value.size() == 7 || value.size() == 9) && value.front() == '#' &&
                           value.find_first_not_of("0123456789abcdefABCDEF", 1) == value.npos;
  return hexadecimal ? std::optional(Parsed<Color>(value)) : std::nullopt;
}

std::optional<RichText::Span> SpanOpenedBy(std::string_view tag) {
  // Without a '=', npos + 1 wraps round to 0 and the value is the whole tag, which the prefix
  // tests below then turn away.
  const std::string_view value = tag.substr(tag.find('=') + 1);
  if (tag.starts_with("color=") && ColorOf(value)) {
    return RichText::Span{.color = ColorOf(value)};
  }
  // Text that is no number reads as 0 and so is refused like a size of 0.
  if (const float size = std::strtof(std::string(value).c_str(), nullptr);
      tag.starts_with("size=") && size > 0) {
    return RichText::Span{.size = size};
  }
  // The game's type is bold throughout, so <b> only has to disappear.
  return tag == "b" ? std::optional(RichText::Span{}) : std::nullopt;
}

}  // namespace

RichText RichText::Parse(std::string_view tagged) {
  RichText text;
  std::vector<std::pair<std::string_view, std::size_t>> open;
  while (!tagged.empty()) {
    const std::size_t close = tagged.front() == '<' ? tagged.find('>') : tagged.npos;
    const std::string_view tag = close != tagged.npos ? tagged.substr(1, close - 1) : "";
    const auto closed = std::find_if(open.rbegin(), open.rend(), [&](const auto& opened) {
      return tag.starts_with('/') && opened.first == tag.substr(1);
    });
    if (std::optional<Span> span = SpanOpenedBy(tag)) {
      span->begin = text.plain.size();
      // Provisional, for a tag that is never closed. The rest of the input is at least as long as
      // the plain text still to come, so the end may lie past it: "<b>Hi" gives 0 to 5 over two
      // characters.
      span->end = text.plain.size() + tagged.size();
      open.emplace_back(tag.substr(0, tag.find('=')), text.spans.size());
      text.spans.push_back(*span);
    } else if (closed != open.rend()) {
      text.spans[closed->second].end = text.plain.size();
      // Steps from the reverse iterator to the same element. Only that tag is closed; ones opened
      // inside it stay open.
      open.erase(std::next(closed).base());
    } else {
      text.plain += tagged.front();
      tagged.remove_prefix(1);
      continue;
    }
    tagged.remove_prefix(close + 1);
  }
  return text;
}
