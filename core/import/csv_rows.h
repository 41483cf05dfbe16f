#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One record of a CSV text: its cells, unquoted.
using CsvRow = std::vector<std::u16string>;

// The records of a CSV text as RFC 4180 has them: cells separated by ",", records by CR LF
// (a lone LF or CR, as some exports write, too); a cell in double quotes may hold commas and
// line breaks, and "" in it stands for one quote. A quote inside an unquoted cell is taken as
// it stands, and a quoted cell that runs to the end of the text ends there, since statements
// are read, not refused. Empty lines give no record; a last record without a line break is
// still one.
std::vector<CsvRow> ReadCsvRows(std::u16string_view text);

}  // namespace velmora
