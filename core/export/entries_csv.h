#pragma once

#include <string>
#include <string_view>

namespace velmora {

class Ledger;

// The entries as a CSV file: the header 日付,区分コード,区分名,内訳,金額 and one row an entry, in
// list order.
std::string EntriesCsv(const Ledger& ledger);

// An amount as a spreadsheet should get it: a whole number as plain digits with its sign
// ("1,500" -> "1500", " -20" -> "-20"); any other text, a fraction included, as typed.
std::u16string CsvAmount(std::u16string_view amount);

}  // namespace velmora
