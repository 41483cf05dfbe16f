/*
 * Builds the CSV text of a ledger in memory, one row an entry. A single RunningBalance serves the
 * whole loop, and each row takes its fields and its balance at the same index.
 */
#include "core/export/entries_csv.h"

#include <optional>

#include "core/balance/running_balance.h"
#include "core/export/csv_writer.h"
#include "core/ledger/ledger.h"
#include "core/text/ascii_text.h"
#include "core/text/number_conversion.h"

namespace velmora {

std::string EntriesCsv(const Ledger& ledger, std::optional<int64_t> carriedIn,
                       const std::vector<ReportCategory>& categories,
                       const std::vector<BalanceCheckpoint>& corrections) {
  CsvWriter csv;
  csv.AddRow({u"日付", u"区分コード", u"区分名", u"内訳", u"金額", u"残高"});
  RunningBalance balance(categories, corrections);
  for (size_t k = 0; k < ledger.size(); ++k) {
    const std::optional<int64_t> onHand = balance.OnHandAfter(carriedIn, ledger, k);
    // The six fields must keep the order of the header row above.
    csv.AddRow({ledger.Date(k), ledger.Code(k), ledger.Name(k), ledger.Description(k),
                CsvAmount(ledger.Amount(k)), onHand ? DecimalText(*onHand) : u""});
  }
  return csv.Bytes();
}

// Text that holds a point, or that ReadAmount gives no value for, comes back unchanged: "12.5"
// stays "12.5".
std::u16string CsvAmount(std::u16string_view amount) {
  // The amount conversion rounds a fraction, which would change the figure.
  const std::optional<int32_t> value =
      amount.find(u'.') == std::u16string_view::npos ? ReadAmount(amount) : std::nullopt;
  return value ? DecimalText(*value) : std::u16string(amount);
}

}  // namespace velmora
