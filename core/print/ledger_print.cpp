/*
 * Lays out a ledger as one table, a row for each entry in the ledger's order with the balance
 * after it, and below it, when a summary is given, a gap and the block of totals. TotalsBlock can
 * also be used by itself. Negative figures are marked cell by cell once a row's texts are in
 * place.
 */
#include "core/print/ledger_print.h"

#include <utility>

#include "core/balance/running_balance.h"
#include "core/reports/amount_format.h"
#include "core/text/ascii_text.h"
#include "core/text/grouped_amount.h"

namespace velmora {
namespace {

// Places in the row that LedgerPrint builds, counted from 0: 日付 is 0, 金額 4 and 残高 5. A column put
// in before them moves both.
constexpr size_t kAmountColumn = 4;
constexpr size_t kBalanceColumn = 5;

// Zero is written here, so that a total of 0 shows as a figure whatever FormatAmount gives for it.
std::u16string TotalText(int64_t amount) { return amount == 0 ? u"0" : FormatAmount(amount); }

TableRow TotalRow(std::u16string label, int64_t amount, bool bold) {
  TableRow row{{std::move(label), TotalText(amount)}, bold, 0};
  MarkNegativeFigure(row, 1);
  return row;
}

}  // namespace

TableBlock TotalsBlock(const MonthlySummary& summary) {
  TableBlock block{
      {{u"", 0, TextAlign::Right}, {u"", 96, TextAlign::Right}}, {}, TextStyle::Body, false};
  block.rows.push_back(TotalRow(u"収入合計", summary.incomeTotal, false));
  block.rows.push_back(TotalRow(u"支出合計", summary.expenditureTotal, false));
  // The difference is left out unless the summary is Complete; the two sums are shown at every
  // stage.
  if (summary.stage == MonthlySummary::Stage::Complete) {
    block.rows.push_back(TotalRow(u"収入-支出", summary.difference, true));
  }
  return block;
}

PrintDocument LedgerPrint(const Ledger& ledger, std::optional<int64_t> carriedIn,
                          const std::vector<ReportCategory>& categories,
                          const std::optional<MonthlySummary>& totals, PageHeading heading,
                          const std::vector<BalanceCheckpoint>& corrections) {
  // 残高 takes its width from 内訳, which still holds about twenty characters a line.
  TableBlock table{{{u"日付", 64, TextAlign::Left},
                    {u"区分", 32, TextAlign::Left},
                    {u"区分名", 76, TextAlign::Left},
                    {u"内訳", 0, TextAlign::Left},
                    {u"金額", 76, TextAlign::Right},
                    {u"残高", 76, TextAlign::Right}},
                   {},
                   TextStyle::Body,
                   true};
  table.rows.reserve(ledger.size());
  RunningBalance balance(categories, corrections);
  for (size_t k = 0; k < ledger.size(); ++k) {
    // One RunningBalance serves the whole table and is asked for each entry once, from the first
    // to the last. Where it gives no balance the cell shows a dash, not a zero.
    const std::optional<int64_t> onHand = balance.OnHandAfter(carriedIn, ledger, k);
    TableRow row{
        {ledger.Date(k), ledger.Code(k), ledger.Name(k), ledger.Description(k),
         GroupedAmount(ledger.Amount(k)), onHand ? GroupedAmount(DecimalText(*onHand)) : u"—"},
        false,
        0};
    MarkNegativeFigure(row, kAmountColumn);
    MarkNegativeFigure(row, kBalanceColumn);
    table.rows.push_back(std::move(row));
  }
  PrintDocument document{kA4Portrait, std::move(heading), {}};
  document.blocks.emplace_back(std::move(table));
  if (totals) {
    document.blocks.emplace_back(GapBlock{});
    document.blocks.emplace_back(TotalsBlock(*totals));
  }
  return document;
}

}  // namespace velmora
