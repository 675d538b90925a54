/*
 * Turns lines of a small notation into texts, in two stages. Add cuts a source into lines and lets
 * a LineParser split each into keys and phrases, which are stored per key with their place of
 * origin. Compose builds the texts from fixed pieces, cells and, by recursion, other entries.
 * References are looked up only then, so an entry may name one defined further down or in a later
 * file, and an unknown name throws from Compose, not from Add.
 */
#include "settings/text_definitions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace {

using Phrase = TextDefinitions::Phrase;
using Piece = TextDefinitions::Piece;

// Compared with the whole cell, so "Empty" or a cell with a blank around the word is ordinary
// text.
constexpr std::string_view kEmptyMarker = "empty";
// Copies of copies go a few deep; anything near this is a circle.
constexpr int kDeepestCopy = 16;

// Reads one line from left to right: the keys it defines, then their value.
class LineParser {
 public:
  // Both arguments are kept as views, so the line and the origin must outlive the parser.
  LineParser(std::string_view line, std::string_view origin) : rest(line), origin(origin) {}

  // Accept skips blanks even when it finds no #, so a line of blanks has ended too. The skipping
  // also leaves rest at the first character of the name that Keys reads next.
  bool AtEnd() { return Accept("#") || rest.empty(); }

  // STR_shop[2..4] gives the keys for 2, 3 and 4, both ends included; a last number below the
  // first gives no keys.
  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    const std::string_view name = Name();
    if (Accept("[")) {
      const size_t first = Number();
      const size_t last = Accept("..") ? Number() : first;
      Expect("]");
      for (size_t index = first; index <= last; ++index) {
        keys.push_back(fmt::format("{}[{}]", name, index));
      }
    } else {
      keys.emplace_back(name);
    }
    return keys;
  }

  std::vector<Phrase> Value() {
    Expect("=");
    std::vector<Phrase> phrases;
    do {
      phrases.push_back(NextPhrase());
    } while (Accept("+"));
    if (!AtEnd()) {
      Fail("+ or the end of the line");
    }
    return phrases;
  }

 private:
  // Only inside parentheses does + join pieces into one phrase: "a" + ("b" + row 3) makes two
  // phrases, the second with two pieces that vanish together.
  Phrase NextPhrase() {
    Phrase phrase;
    phrase.optional = Accept("(");
    do {
      phrase.pieces.push_back(NextPiece());
    } while (phrase.optional && Accept("+"));
    if (phrase.optional) {
      Expect(")");
    }
    return phrase;
  }

  Piece NextPiece() {
    if (Accept("\"")) {
      return {Piece::Kind::Fixed, RestOfQuote(), 0};
    }
    // The token includes one space and Number skips none, so a second space before the number is
    // an error.
    if (Accept("row ")) {
      return {Piece::Kind::Row, "", Number()};
    }
    std::vector<std::string> keys = Keys();
    if (keys.size() != 1) {
      Fail("one entry, not a range");
    }
    return {Piece::Kind::Entry, std::move(keys.front()), 0};
  }

  std::string RestOfQuote() {
    // The text ends at the first quote mark, even one after a backslash.
    const size_t length = rest.find('"');
    if (length == std::string_view::npos) {
      Fail("a closing quote");
    }
    std::string text(rest.substr(0, length));
    rest.remove_prefix(length + 1);
    for (size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at)) {
      // For a backslash at the very end this reads the string's terminating null, which then fails
      // the test.
      const char escaped = text[at + 1];
      if (escaped != 'n' && escaped != 'r') {
        Fail("n or r after a backslash");
      }
      text.replace(at, 2, escaped == 'n' ? "\n" : "\r");
    }
    return text;
  }

  std::string_view Name() {
    const auto end = std::find_if_not(rest.begin(), rest.end(), [](unsigned char character) {
      return std::isalnum(character) != 0 || character == '_';
    });
    const std::string_view name(rest.begin(), end);
    if (name.empty()) {
      Fail("a name");
    }
    rest.remove_prefix(name.size());
    return name;
  }

  size_t Number() {
    size_t number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc()) {
      Fail("a number");
    }
    rest.remove_prefix(static_cast<size_t>(end - rest.data()));
    return number;
  }

  bool Accept(std::string_view token) {
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r"), rest.size()));
    if (!rest.starts_with(token)) {
      return false;
    }
    rest.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Accept(token)) {
      Fail(token);
    }
  }

  [[noreturn]] void Fail(std::string_view expected) const {
    throw std::runtime_error(fmt::format("{}: expected {}", origin, expected));
  }

  std::string_view rest;
  std::string_view origin;
};

std::string_view CellOf(const Piece& piece, const std::vector<std::string_view>& cells) {
  return piece.row < cells.size() ? cells[piece.row] : std::string_view();
}

// A missing row reads as an empty text, not as the marker, so it leaves the phrase standing.
// Pieces that copy another entry are not looked at.
bool Vanishes(const Phrase& phrase, const std::vector<std::string_view>& cells) {
  return phrase.optional && std::ranges::any_of(phrase.pieces, [&](const Piece& piece) {
           return piece.kind == Piece::Kind::Row && CellOf(piece, cells) == kEmptyMarker;
         });
}

}  // namespace

void TextDefinitions::Add(std::string_view fileName, std::string_view source) {
  for (int lineNumber = 1; !source.empty(); ++lineNumber) {
    const std::string_view line = source.substr(0, source.find('\n'));
    // Drops the line break together with the line; the minimum covers a last line that has none.
    source.remove_prefix(std::min(line.size() + 1, source.size()));

    const std::string origin = fmt::format("{}:{}", fileName, lineNumber);
    LineParser parser(line, origin);
    if (parser.AtEnd()) {
      continue;
    }
    const std::vector<std::string> keys = parser.Keys();
    const Definition definition{parser.Value(), origin};
    for (const std::string& key : keys) {
      definitions[key] = definition;
    }
  }
}

TextDefinitions::Texts TextDefinitions::Compose(const std::vector<std::string_view>& cells) const {
  Texts texts;
  for (const auto& [key, definition] : definitions) {
    // Both maps sort their keys alike, so each new text belongs at the end and the hint saves a
    // search.
    texts.emplace_hint(texts.end(), key, TextOf(definition, cells, 0));
  }
  return texts;
}

std::string TextDefinitions::TextOf(const Definition& definition,
                                    const std::vector<std::string_view>& cells, int depth) const {
  // The key being composed has depth 0, so 16 copies in a row pass and the 17th throws. Two
  // entries that name each other therefore end in an error instead of endless recursion.
  if (depth > kDeepestCopy) {
    throw std::runtime_error(fmt::format("{}: the text is made from itself", definition.origin));
  }
  std::string text;
  for (const Phrase& phrase : definition.phrases) {
    if (Vanishes(phrase, cells)) {
      continue;
    }
    for (const Piece& piece : phrase.pieces) {
      switch (piece.kind) {
        case Piece::Kind::Fixed:
          text += piece.text;
          break;
        case Piece::Kind::Row:
          text += CellOf(piece, cells);
          break;
        case Piece::Kind::Entry:
          text += TextOf(Referred(definition, piece.text), cells, depth + 1);
          break;
      }
    }
  }
  return text;
}

const TextDefinitions::Definition& TextDefinitions::Referred(const Definition& from,
                                                             const std::string& key) const {
  const auto found = definitions.find(key);
  if (found == definitions.end()) {
    throw std::runtime_error(fmt::format("{}: unknown text {}", from.origin, key));
  }
  return found->second;
}
