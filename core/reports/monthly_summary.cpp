#include "core/reports/monthly_summary.h"

#include <optional>

#include "core/categories/report_categories.h"
#include "core/encoding/char_prefix.h"
#include "core/files/line_file.h"
#include "core/reports/category_index.h"
#include "core/reports/checked_sum.h"
#include "core/reports/ledger_code_key.h"
#include "core/reports/ledger_file_lines.h"
#include "core/reports/report_numbers.h"

namespace velmora {
namespace {

// The kind for the totals: the 12th character of the line, a double-byte character counting
// as one.
bool TwelfthCharIsOne(std::string_view line) { return CharPrefix(line, 12).Mid(12, 1) == u"1"; }

// The summary of the lines that `forEachLine` hands to a visitor; `forEachLine` returns false
// when the ledger could not be read whole.
template <typename ForEachLine>
MonthlySummary SummarizeLines(std::string_view codeFile, ForEachLine&& forEachLine) {
  MonthlySummary summary;
  const std::optional<std::vector<ReportCategory>> categories = ReadReportCategories(codeFile);
  if (!categories) return summary;

  const CategoryIndex index(*categories);
  std::vector<int32_t> sums(categories->size(), 0);
  int32_t income = 0;
  int32_t expenditure = 0;
  bool failed = false;
  const bool read = forEachLine([&](const LedgerLine& line) {
    if (failed) return;
    const std::span<const uint32_t> matches = index.Matches(LedgerCodeKey(line));
    if (matches.empty()) return;
    const uint32_t found = matches.front();
    const int64_t amount = ReadLineAmount(line.AmountText());
    // The kind for the totals comes from the line itself, not from the category it matched.
    int32_t& total = TwelfthCharIsOne(line.Bytes()) ? expenditure : income;
    failed = amount == kNoNumber || !AddWithinRange(total, amount) ||
             !AddWithinRange(sums[found], amount);
  });
  if (!read || failed) return summary;

  for (size_t k = 0; k < categories->size(); ++k) {
    const ReportCategory& category = (*categories)[k];
    if (category.code[0] == u'0') summary.incomeRows.push_back({category.name, sums[k]});
    if (category.code[0] == u'1') summary.expenditureRows.push_back({category.name, sums[k]});
  }
  summary.incomeTotal = income;
  summary.expenditureTotal = expenditure;
  summary.stage = MonthlySummary::Stage::DifferenceFailed;
  int32_t difference = income;
  if (!AddWithinRange(difference, -static_cast<int64_t>(expenditure))) return summary;
  summary.difference = difference;
  summary.stage = MonthlySummary::Stage::Complete;
  return summary;
}

}  // namespace

MonthlySummary Summarize(const std::filesystem::path& codeFile,
                         const std::filesystem::path& ledgerFile) {
  MonthlySummary failed;
  std::error_code ignored;
  if (!std::filesystem::exists(codeFile, ignored)) {
    failed.stage = MonthlySummary::Stage::CodeFileMissing;
    return failed;
  }
  const std::optional<std::string> codes = ReadWholeFile(codeFile);
  if (!codes) return failed;
  return SummarizeLines(
      *codes, [&ledgerFile](auto&& visit) { return ForEachLedgerLineOfFile(ledgerFile, visit); });
}

MonthlySummary SummarizeBytes(std::string_view codeFile, std::string_view ledger) {
  return SummarizeLines(codeFile, [ledger](auto&& visit) {
    ForEachLedgerLine(ledger, visit, LedgerLineCutter::OtherForms::NotLooked);
    return true;
  });
}

}  // namespace velmora
