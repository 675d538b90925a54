#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Reads the comma-separated text files: a header line, then one row a line. A quoted cell may hold
// commas; "<br>" stands for a line break and "<c>" for a comma. Every cell is a text, even one that
// looks like a number. A line whose first cell is empty is skipped and takes no row number.
class CSVReader {
 public:
  // From column header to cell. A short line lacks its last columns.
  using Row = std::map<std::string, std::string, std::less<>>;

  // The line breaks, in the order in which they are tried.
  static constexpr std::array<std::string_view, 4> LINE_SPLIT_RE = {"\r\n", "\n\r", "\n", "\r"};
  // Separates cells wherever the rest of the line holds an even number of quotes.
  static constexpr char SPLIT_RE = ',';
  // Stripped from both ends of a cell.
  static constexpr char TRIM_CHARS = '"';

  static std::vector<Row> Read(std::string_view text);
};
