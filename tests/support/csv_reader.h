#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::testing {

// An RFC 4180 reader for checking exported files: fields separated by ",", rows by CR LF,
// a field in double quotes may hold commas, doubled quotes and line breaks. The byte order
// mark is not its business; the caller strips it. `ok` is false for a quote in an unquoted
// field, text after a closing quote or a row not ended by CR LF.
struct CsvTable {
  std::vector<std::vector<std::string>> rows;
  bool ok = true;
};

inline CsvTable ReadCsv(std::string_view bytes) {
  CsvTable table;
  std::vector<std::string> row;
  std::string field;
  size_t i = 0;
  while (i < bytes.size()) {
    if (bytes[i] == '"' && field.empty()) {
      ++i;
      while (true) {
        if (i >= bytes.size()) {
          table.ok = false;
          return table;
        }
        if (bytes[i] == '"') {
          if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += bytes[i++];
      }
      if (i < bytes.size() && bytes[i] != ',' && bytes[i] != '\r') table.ok = false;
      continue;
    }
    if (bytes[i] == ',') {
      row.push_back(std::move(field));
      field.clear();
      ++i;
    } else if (bytes.substr(i, 2) == "\r\n") {
      row.push_back(std::move(field));
      field.clear();
      table.rows.push_back(std::move(row));
      row.clear();
      i += 2;
    } else {
      if (bytes[i] == '"' || bytes[i] == '\r' || bytes[i] == '\n') table.ok = false;
      field += bytes[i++];
    }
  }
  if (!row.empty() || !field.empty()) table.ok = false;
  return table;
}

}  // namespace velmora::testing
