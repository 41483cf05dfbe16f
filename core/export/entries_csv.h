#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/balance/balance_file.h"
#include "core/categories/report_categories.h"

namespace velmora {

class Ledger;

// The entries as a CSV file: the header 日付,区分コード,区分名,内訳,金額,残高 and one row an
// entry, in list order. 残高 runs from `carriedIn` over the code file's `categories` with the
// month's `corrections` as the main list's does, in plain digits; it is left empty where the
// list shows "—".
std::string EntriesCsv(const Ledger& ledger, std::optional<int64_t> carriedIn,
                       const std::vector<ReportCategory>& categories,
                       const std::vector<BalanceCheckpoint>& corrections = {});

// An amount as a spreadsheet should get it: a whole number as plain digits with its sign
// ("1,500" -> "1500", " -20" -> "-20"); any other text, a fraction included, as typed.
std::u16string CsvAmount(std::u16string_view amount);

}  // namespace velmora
