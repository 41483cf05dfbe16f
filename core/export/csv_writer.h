#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A CSV file as RFC 4180 writes it, in UTF-8 with a byte order mark so that a spreadsheet
// opened by double-click reads the Japanese text: rows end in CR LF, and a field holding a
// comma, a double quote, CR or LF is put in double quotes with its quotes doubled.
class CsvWriter {
 public:
  CsvWriter();

  void AddRow(const std::vector<std::u16string>& fields);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// One field as it stands in a row.
std::string CsvField(std::u16string_view text);

}  // namespace velmora
