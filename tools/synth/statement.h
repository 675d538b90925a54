#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

// A mistake in a score. Its text starts with "file:line: ".
class ScoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Range {
  float lowest;
  float highest;
};

// One line of a score: a keyword, plain words, and name=value options. Reading an option uses it
// up, so that whatever is left over can be reported as mistyped.
class Statement {
 public:
  struct Field {
    float& value;
    Range range;
  };

  Statement(std::filesystem::path file, int line, const std::string& text);

  const std::filesystem::path& File() const { return file; }
  const std::string& Keyword() const { return keyword; }
  const std::string& Word(std::size_t index, std::string_view meaning) const;
  std::vector<std::string> WordsFrom(std::size_t index) const;
  float Number(std::string_view text, Range range) const;

  std::optional<std::string> TakeText(const std::string& name);
  float Take(const std::string& name, float fallback, Range range);
  // Reads "name=a,b,c" into the fields, which keep their values when the option is absent.
  bool Take(const std::string& name, std::initializer_list<Field> fields);

  void RejectWordsFrom(std::size_t index) const;
  void RejectUnusedOptions() const;
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  std::filesystem::path file;
  int line;
  std::string keyword;
  std::vector<std::string> words;
  std::map<std::string, std::string> options;
};

// The statements of a file, without its blank lines and comments.
std::vector<Statement> ReadStatements(const std::filesystem::path& file);

std::vector<std::string> Split(const std::string& text, char separator);

}  // namespace synth
