/*
 * Splits score files into statements and gives checked access to their words and options. The
 * constructor sorts one line into keyword, words and options; callers then take what they expect
 * and reject the rest. Errors go through Fail, which adds the file and line.
 */
#include "synth/statement.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace synth {

Statement::Statement(std::filesystem::path file, int line, const std::string& text)
    : file(std::move(file)), line(line) {
  std::istringstream stream(text);
  // Only a word that starts with # opens a comment: inside a word it is a sharp.
  for (std::string word; stream >> word && !word.starts_with('#');) {
    // The first word is the keyword even if it contains an equals sign. After it, 'pan=0.5'
    // becomes an option split at the first equals sign, and a word without one stays a plain word.
    const std::size_t equals = word.find('=');
    if (keyword.empty()) {
      keyword = word;
    } else if (equals == std::string::npos) {
      words.push_back(word);
    } else if (!options.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
      Fail(fmt::format("'{}' is given twice", word.substr(0, equals)));
    }
  }
}

const std::string& Statement::Word(std::size_t index, std::string_view meaning) const {
  if (index >= words.size()) {
    Fail(fmt::format("'{}' needs {}", keyword, meaning));
  }
  return words[index];
}

std::vector<std::string> Statement::WordsFrom(std::size_t index) const {
  // Called for its check: it fails unless a word exists at the index, so the result is never
  // empty.
  Word(index, "more words");
  return {words.begin() + static_cast<std::ptrdiff_t>(index), words.end()};
}

float Statement::Number(std::string_view text, Range range) const {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number, so '3x' fails. The range test is negated because NaN compares
  // false with everything and would otherwise pass.
  if (error != std::errc() || stop != end || !(value >= range.lowest && value <= range.highest)) {
    Fail(fmt::format("'{}' is not a number from {} to {}", text, range.lowest, range.highest));
  }
  return value;
}

std::optional<std::string> Statement::TakeText(const std::string& name) {
  // Extracting removes the option, so RejectUnusedOptions will not report it.
  auto option = options.extract(name);
  return option ? std::optional(option.mapped()) : std::nullopt;
}

float Statement::Take(const std::string& name, float fallback, Range range) {
  const auto text = TakeText(name);
  return text ? Number(*text, range) : fallback;
}

bool Statement::Take(const std::string& name, std::initializer_list<Field> fields) {
  const auto text = TakeText(name);
  if (!text) {
    return false;
  }
  const std::vector<std::string> values = Split(*text, ',');
  // Fewer values than fields are allowed; the remaining fields keep what they held.
  if (values.empty() || values.size() > fields.size()) {
    Fail(fmt::format("'{}' takes 1 to {} numbers", name, fields.size()));
  }
  const Field* field = fields.begin();
  for (const std::string& value : values) {
    field->value = Number(value, field->range);
    ++field;
  }
  return true;
}

void Statement::RejectWordsFrom(std::size_t index) const {
  if (index < words.size()) {
    Fail(fmt::format("unexpected '{}'", words[index]));
  }
}

void Statement::RejectUnusedOptions() const {
  if (!options.empty()) {
    Fail(fmt::format("'{}' has no option '{}'", keyword, options.begin()->first));
  }
}

void Statement::Fail(std::string_view message) const {
  throw ScoreError(fmt::format("{}:{}: {}", file.string(), line, message));
}

std::vector<Statement> ReadStatements(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) {
    throw ScoreError(fmt::format("{}:1: cannot be read", file.string()));
  }
  std::vector<Statement> statements;
  int line = 0;
  for (std::string text; std::getline(stream, text);) {
    // Every line is counted, including blank ones and comments, so that errors name the right
    // line.
    Statement statement(file, ++line, text);
    if (!statement.Keyword().empty()) {
      statements.push_back(std::move(statement));
    }
  }
  return statements;
}

// Empty pieces are kept between separators but not after the last: 'a,,b' gives three pieces, 'a,'
// gives one and empty text none.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) {
    pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace synth
