#include "core/reports/category_shares.h"

#include <cmath>
#include <limits>

#include "core/files/line_file.h"
#include "core/files/mapped_file.h"
#include "core/reports/ledger_line.h"
#include "core/reports/report_categories.h"

namespace velmora {
namespace {

// The share in whole percent, the division first and an exact half going to the even
// neighbour (nearbyint under the default rounding mode); nothing outside the 32-bit range.
std::optional<int32_t> Percent(int32_t sum, int32_t total) {
  if (total == 0) return 0;
  const double share = std::nearbyint(static_cast<double>(sum) / total * 100.0);
  if (share < std::numeric_limits<int32_t>::min() || share > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(share);
}

}  // namespace

std::optional<std::vector<CategoryShare>> ComputeShares(const std::filesystem::path& codeFile,
                                                        const std::filesystem::path& ledgerFile) {
  const std::optional<MappedFile> ledger = MappedFile::Open(ledgerFile);
  if (!ledger) return std::nullopt;
  const std::optional<std::string> codes = ReadWholeFile(codeFile);
  if (!codes) return std::nullopt;
  return SharesFromBytes(*codes, ledger->bytes());
}

std::optional<std::vector<CategoryShare>> SharesFromBytes(std::string_view codeFile,
                                                          std::string_view ledger) {
  const std::optional<std::vector<ReportCategory>> categories = ReadReportCategories(codeFile);
  if (!categories) return std::nullopt;
  // A matching line's kind character is the first character of the code it matched, so one
  // reading per category serves the totals and the shares; a code that is no digit fails either
  // way.
  std::vector<bool> income;
  for (const ReportCategory& category : *categories) {
    const std::optional<bool> kind = IsIncomeKind(std::u16string_view(category.code).substr(0, 1));
    if (!kind) return std::nullopt;
    income.push_back(*kind);
  }

  const std::vector<uint64_t> keys = CodeKeys(*categories);
  std::vector<int32_t> sums(categories->size(), 0);
  int32_t incomeTotal = 0;
  int32_t expenditureTotal = 0;
  bool failed = false;
  ForEachLine(ledger, [&](std::string_view bytes) {
    if (failed) return;
    const LedgerLine line(bytes);
    const uint64_t key = LedgerCodeKey(line);
    std::optional<int32_t> amount;
    // Every category with this code takes the line, and so does its kind's total, once each.
    for (size_t k = 0; k < keys.size() && !failed; ++k) {
      if (keys[k] != key) continue;
      if (!amount) amount = ReadLineAmount(line.AmountText());
      int32_t& total = income[k] ? incomeTotal : expenditureTotal;
      failed = !amount || !AddWithinRange(sums[k], *amount) || !AddWithinRange(total, *amount);
    }
  });
  if (failed) return std::nullopt;

  std::vector<CategoryShare> shares;
  for (size_t k = 0; k < categories->size(); ++k) {
    const std::optional<int32_t> percent =
        Percent(sums[k], income[k] ? incomeTotal : expenditureTotal);
    if (!percent) return std::nullopt;
    shares.push_back({.name = (*categories)[k].name,
                      .income = income[k],
                      .row = static_cast<int>(k) + (income[k] ? 1 : 2),
                      .percent = *percent});
  }
  return shares;
}

}  // namespace velmora
