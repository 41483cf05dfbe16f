#include "core/import/csv_rows.h"

#include <algorithm>

namespace velmora {

namespace {

bool IsBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

// The position after the line break at `at`, a CR LF being one break.
size_t AfterBreak(std::u16string_view text, size_t at) {
  return text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? at + 2 : at + 1;
}

}  // namespace

std::vector<CsvRow> ReadCsvRows(std::u16string_view text) {
  std::vector<CsvRow> rows;
  CsvRow row;
  std::u16string cell;
  // A line with no character is no record, but a line of one empty quoted cell is one.
  bool rowStarted = false;
  size_t at = 0;
  const auto endCell = [&] {
    row.push_back(std::move(cell));
    cell.clear();
  };
  const auto endRow = [&] {
    if (rowStarted) {
      endCell();
      rows.push_back(std::move(row));
      row.clear();
      // The rows of a statement are as wide as each other.
      row.reserve(rows.back().size());
    }
    rowStarted = false;
  };
  while (at < text.size()) {
    const char16_t c = text[at];
    if (c == u'"' && cell.empty()) {
      rowStarted = true;
      ++at;
      while (at < text.size()) {
        const size_t quote = std::min(text.find(u'"', at), text.size());
        cell.append(text.substr(at, quote - at));
        at = quote;
        if (at == text.size()) break;
        if (at + 1 < text.size() && text[at + 1] == u'"') {
          cell.push_back(u'"');
          at += 2;
          continue;
        }
        ++at;
        break;
      }
    } else if (c == u',') {
      rowStarted = true;
      endCell();
      ++at;
    } else if (IsBreak(c)) {
      endRow();
      at = AfterBreak(text, at);
    } else {
      // Up to the cell's end at once: a quote inside an unquoted cell is a character.
      rowStarted = true;
      size_t end = at + 1;
      while (end < text.size() && text[end] != u',' && !IsBreak(text[end])) ++end;
      cell.append(text.substr(at, end - at));
      at = end;
    }
  }
  endRow();
  return rows;
}

}  // namespace velmora
