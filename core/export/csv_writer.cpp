/*
 * Builds the CSV in memory, starting from the byte order mark, so even a file without rows has it.
 */
#include "core/export/csv_writer.h"

#include "core/encoding/utf8.h"

namespace velmora {

CsvWriter::CsvWriter() : bytes_("\xEF\xBB\xBF") {}

void CsvWriter::AddRow(const std::vector<std::u16string>& fields) {
  for (size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) bytes_ += ',';
    bytes_ += CsvField(fields[k]);
  }
  bytes_ += "\r\n";
}

std::string CsvField(std::u16string_view text) {
  const std::string utf8 = EncodeUtf8(text);
  // Searching bytes is enough: in UTF-8 the bytes of a non-ASCII character are all 0x80 or above.
  if (utf8.find_first_of(",\"\r\n") == std::string::npos) return utf8;
  std::string quoted = "\"";
  for (const char c : utf8) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

}  // namespace velmora
