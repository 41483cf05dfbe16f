#include "core/reports/monthly_summary.h"

#include <algorithm>
#include <optional>

#include "core/files/line_file.h"
#include "core/files/mapped_file.h"
#include "core/reports/ledger_line.h"
#include "core/reports/report_categories.h"

namespace velmora {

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
  const std::optional<MappedFile> ledger = MappedFile::Open(ledgerFile);
  if (!ledger) return failed;
  return SummarizeBytes(*codes, ledger->bytes());
}

MonthlySummary SummarizeBytes(std::string_view codeFile, std::string_view ledger) {
  MonthlySummary summary;
  const std::optional<std::vector<ReportCategory>> categories = ReadReportCategories(codeFile);
  if (!categories) return summary;

  const std::vector<uint64_t> keys = CodeKeys(*categories);
  std::vector<int32_t> sums(categories->size(), 0);
  int32_t income = 0;
  int32_t expenditure = 0;
  bool failed = false;
  ForEachLine(ledger, [&](std::string_view bytes) {
    if (failed) return;
    const LedgerLine line(bytes);
    const auto match = std::find(keys.begin(), keys.end(), LedgerCodeKey(line));
    if (match == keys.end()) return;
    const auto found = static_cast<size_t>(match - keys.begin());
    const std::optional<int32_t> amount = ReadLineAmount(line.AmountText());
    // The kind for the totals comes from the line itself, not from the category it matched.
    int32_t& total = line.TwelfthCharIsOne() ? expenditure : income;
    failed = !amount || !AddWithinRange(total, *amount) || !AddWithinRange(sums[found], *amount);
  });
  if (failed) return summary;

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

}  // namespace velmora
