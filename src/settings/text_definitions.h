#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Says how each table entry is put together from fixed pieces, rows of the text resource and other
// entries, in the notation that content/text/README.md explains:
//
//   STR_shop[8] = row 13 + ": "
//
// Mistakes throw std::runtime_error, naming the file and line.
class TextDefinitions {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;

  struct Piece {
    enum class Kind { Fixed, Row, Entry };
    Kind kind = Kind::Fixed;
    std::string text;  // The fixed text, or the key of the entry.
    size_t row = 0;
  };

  // Pieces that stand or fall together: an optional phrase vanishes when its cell reads "empty".
  struct Phrase {
    std::vector<Piece> pieces;
    bool optional = false;
  };

  // Adds a file's definitions, which replace earlier ones of the same keys.
  void Add(std::string_view fileName, std::string_view source);

  // The text of every key, given one language's cells by row number. A missing row reads as empty.
  Texts Compose(const std::vector<std::string_view>& cells) const;

 private:
  struct Definition {
    std::vector<Phrase> phrases;
    std::string origin;
  };

  std::string TextOf(const Definition& definition, const std::vector<std::string_view>& cells,
                     int depth) const;
  const Definition& Referred(const Definition& from, const std::string& key) const;

  std::map<std::string, Definition, std::less<>> definitions;
};
