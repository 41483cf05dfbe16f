#include "core/reports/monthly_summary.h"

#include <optional>

#include "core/categories/report_categories.h"
#include "core/files/line_file.h"
#include "core/files/small_file.h"
#include "core/ledger/ledger_block_cutter.h"
#include "core/reports/category_index.h"
#include "core/reports/checked_sum.h"
#include "core/reports/ledger_file_lines.h"
#include "core/reports/ledger_span_lines.h"
#include "core/reports/report_numbers.h"
#include "core/reports/summary_line.h"

namespace velmora {
namespace {

// The summary of the lines that `forEachLine` hands to a visitor, which returns false once
// the summary has failed: the rest of the file cannot change that. `forEachLine` returns false
// when the ledger could not be read whole.
template <typename ForEachLine>
MonthlySummary SummarizeLines(std::string_view codeFile, ForEachLine&& forEachLine) {
  MonthlySummary summary;
  const std::optional<std::vector<ReportCategory>> categories = ReadReportCategories(codeFile);
  if (!categories) return summary;

  const CategoryIndex index(*categories);
  // The sums run in 64 bits and are added without a branch on the line's kind;
  // each must stay within the 32-bit range after every line, and the first line that takes
  // one out ends the summary, so the 64 bits are never left.
  std::vector<int64_t> sums(categories->size(), 0);
  int64_t income = 0;
  int64_t expenditure = 0;
  bool failed = false;
  int64_t lineNumber = 0;
  const bool read = forEachLine([&](const LedgerLine& line) {
    ++lineNumber;
    const SummaryLine counted = ReadSummaryLine(index, line);
    if (!counted.counted) return true;
    if (counted.amount == kNoNumber) {
      summary.refusal = LineRefusal{lineNumber, LineProblem::Amount};
      failed = true;
      return false;
    }
    expenditure += counted.spent;
    income += counted.amount - counted.spent;
    int64_t& sum = sums[counted.category];
    sum += counted.amount;
    failed = !WithinInt32(income, expenditure, sum);
    if (failed) summary.refusal = LineRefusal{lineNumber, LineProblem::SumOutOfRange};
    return !failed;
  });
  if (!read || failed) return summary;

  for (size_t k = 0; k < categories->size(); ++k) {
    const ReportCategory& category = (*categories)[k];
    const auto sum = static_cast<int32_t>(sums[k]);
    if (category.code[0] == u'0') summary.incomeRows.push_back({category.name, sum});
    if (category.code[0] == u'1') summary.expenditureRows.push_back({category.name, sum});
  }
  summary.incomeTotal = static_cast<int32_t>(income);
  summary.expenditureTotal = static_cast<int32_t>(expenditure);
  summary.stage = MonthlySummary::Stage::DifferenceFailed;
  if (!WithinInt32(income - expenditure)) return summary;
  summary.difference = static_cast<int32_t>(income - expenditure);
  summary.stage = MonthlySummary::Stage::Complete;
  return summary;
}

// The summary of the span's lines, each seen by `watch` first.
template <typename Watch>
MonthlySummary SummarizeSpanLines(std::string_view codeFile, const LedgerSpan& ledger,
                                  Watch&& watch) {
  MonthlySummary summary = SummarizeLines(codeFile, [&](auto&& visit) {
    return ForEachLedgerLineOfSpan(
        ledger, [&](const LedgerLine& line) { return watch(line) && visit(line); });
  });
  if (!ledger.Whole()) summary.refusal.reset();
  return summary;
}

}  // namespace

MonthlySummary Summarize(const std::filesystem::path& codeFile, const LedgerSpan& ledger) {
  MonthlySummary failed;
  const SmallFile codes = ReadSmallFile(codeFile);
  if (codes.state == SmallFileState::Missing) {
    failed.stage = MonthlySummary::Stage::CodeFileMissing;
    return failed;
  }
  if (codes.state != SmallFileState::Read) return failed;
  return SummarizeSpanLines(codes.bytes, ledger, [](const LedgerLine&) { return true; });
}

MonthlySummary SummarizeSpan(std::string_view codeFile, const LedgerSpan& ledger,
                             const LineWatch& watch) {
  return SummarizeSpanLines(codeFile, ledger, watch);
}

MonthlySummary SummarizeBlocks(std::string_view codeFile, const LedgerBlocks& readBlocks) {
  return SummarizeLines(codeFile, [&readBlocks](auto&& visit) {
    LedgerBlockCutter cutter;
    return readBlocks([&](std::string_view block) { return cutter.ForEachLine(block, visit); });
  });
}

MonthlySummary SummarizeBytes(std::string_view codeFile, std::string_view ledger) {
  return SummarizeLines(codeFile,
                        [ledger](auto&& visit) { return ForEachLedgerLineOfBytes(ledger, visit); });
}

}  // namespace velmora
