/*
 * Parses CSV text into rows that map column names to cell text. The first line supplies the names,
 * and each later line is cut off the front of the text, split at separators outside quotes, then
 * cleaned cell by cell. Until that cleaning, lines and cells are views into the caller's text.
 */
#include "settings/csv_reader.h"

#include <algorithm>

namespace {

// Removes the first line and its break from `text`, and returns the line.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view untilFeed = text.substr(0, text.find('\n'));
  const std::string_view line = untilFeed.substr(0, untilFeed.find('\r'));
  text.remove_prefix(line.size());
  // Removes one break at most, so a blank line comes back as an empty line. Every break that can
  // end a line must be listed, or the text would stop shrinking and Read would never finish.
  for (std::string_view lineBreak : CSVReader::LINE_SPLIT_RE) {
    if (text.starts_with(lineBreak)) {
      text.remove_prefix(lineBreak.size());
      break;
    }
  }
  return line;
}

std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  auto quotesAhead = std::count(line.begin(), line.end(), CSVReader::TRIM_CHARS);
  size_t start = 0;
  size_t position = 0;
  for (char character : line) {
    if (character == CSVReader::TRIM_CHARS) {
      --quotesAhead;
    } else if (character == CSVReader::SPLIT_RE && quotesAhead % 2 == 0) {
      cells.push_back(line.substr(start, position - start));
      start = position + 1;
    }
    ++position;
  }
  cells.push_back(line.substr(start));
  return cells;
}

void ReplaceAll(std::string& text, std::string_view marker, std::string_view replacement) {
  for (size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + replacement.size())) {
    text.replace(at, marker.size(), replacement);
  }
}

std::string CellText(std::string_view cell) {
  const size_t first = cell.find_first_not_of(CSVReader::TRIM_CHARS);
  if (first == std::string_view::npos) {
    return {};
  }
  std::string text(cell.substr(first, cell.find_last_not_of(CSVReader::TRIM_CHARS) + 1 - first));
  ReplaceAll(text, "\\", "");
  ReplaceAll(text, "<br>", "\n");
  // Done after splitting, so this comma can't divide the cell.
  ReplaceAll(text, "<c>", ",");
  return text;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view text) {
  const std::vector<std::string_view> header = SplitCells(TakeLine(text));
  std::vector<Row> rows;
  while (!text.empty()) {
    const std::vector<std::string_view> cells = SplitCells(TakeLine(text));
    // Skips blank lines and rows without a first cell. SplitCells returns at least one cell, so
    // front() is valid.
    if (cells.front().empty()) {
      continue;
    }
    Row& row = rows.emplace_back();
    // A short row simply lacks its last columns, and cells beyond the header are dropped.
    for (size_t column = 0; column < std::min(header.size(), cells.size()); ++column) {
      row[std::string(header[column])] = CellText(cells[column]);
    }
  }
  return rows;
}
