#include "core/reports/category_shares.h"

#include <cmath>
#include <limits>

#include "core/categories/report_categories.h"
#include "core/files/line_file.h"
#include "core/files/small_file.h"
#include "core/reports/category_index.h"
#include "core/reports/checked_sum.h"
#include "core/reports/ledger_code_key.h"
#include "core/reports/ledger_file_lines.h"
#include "core/reports/ledger_span_lines.h"
#include "core/reports/report_numbers.h"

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

// The shares of the lines that `forEachLine` hands to a visitor, which returns false once
// the shares have failed: the rest of the file cannot change that. `forEachLine` returns false
// when the ledger could not be read whole.
template <typename ForEachLine>
std::optional<std::vector<CategoryShare>> SharesOfLines(std::string_view codeFile,
                                                        ForEachLine&& forEachLine,
                                                        std::optional<LineRefusal>* refusal) {
  const std::optional<std::vector<ReportCategory>> categories = ReadReportCategories(codeFile);
  if (!categories) return std::nullopt;
  // A matching line's kind character is the first character of the code it matched, so one
  // reading per category serves the totals and the shares; a code that is no digit fails either
  // way.
  std::vector<bool> income;
  for (const ReportCategory& category : *categories) {
    const Kind kind = KindOf(std::u16string_view(category.code).substr(0, 1));
    if (kind == Kind::NoNumber) return std::nullopt;
    income.push_back(kind == Kind::Income);
  }

  const CategoryIndex index(*categories);
  // The sums run in 64 bits, added without a branch on the kind; each must stay within the
  // 32-bit range after every addition, and the first line that takes one out ends the
  // drawing, so the 64 bits are never left.
  std::vector<int64_t> sums(categories->size(), 0);
  int64_t incomeTotal = 0;
  int64_t expenditureTotal = 0;
  bool failed = false;
  int64_t lineNumber = 0;
  const bool read = forEachLine([&](const LedgerLine& line) {
    ++lineNumber;
    const std::span<const uint32_t> matches = index.Matches(LedgerCodeKey(line));
    if (matches.empty()) return true;
    const int64_t amount = ReadLineAmount(line);
    if (amount == kNoNumber) {
      if (refusal) *refusal = LineRefusal{lineNumber, LineProblem::Amount};
      failed = true;
      return false;
    }
    // Every category with this code takes the line, and so does its kind's total, once each.
    bool outOfRange = false;
    for (const uint32_t k : matches) {
      const int64_t earned = AmountIf(income[k], amount);
      incomeTotal += earned;
      expenditureTotal += amount - earned;
      sums[k] += amount;
      outOfRange |= !WithinInt32(sums[k], incomeTotal, expenditureTotal);
    }
    failed = outOfRange;
    if (failed && refusal) *refusal = LineRefusal{lineNumber, LineProblem::SumOutOfRange};
    return !failed;
  });
  if (!read || failed) return std::nullopt;

  std::vector<CategoryShare> shares;
  for (size_t k = 0; k < categories->size(); ++k) {
    const std::optional<int32_t> percent =
        Percent(static_cast<int32_t>(sums[k]),
                static_cast<int32_t>(income[k] ? incomeTotal : expenditureTotal));
    if (!percent) return std::nullopt;
    shares.push_back({.name = (*categories)[k].name,
                      .income = income[k],
                      .row = static_cast<int>(k) + (income[k] ? 1 : 2),
                      .percent = *percent});
  }
  return shares;
}

}  // namespace

std::optional<std::vector<CategoryShare>> ComputeShares(const std::filesystem::path& codeFile,
                                                        const LedgerSpan& ledger,
                                                        std::optional<LineRefusal>* refusal) {
  const SmallFile codes = ReadSmallFile(codeFile);
  if (codes.state != SmallFileState::Read) return std::nullopt;
  return SharesOfLines(
      codes.bytes, [&ledger](auto&& visit) { return ForEachLedgerLineOfSpan(ledger, visit); },
      ledger.Whole() ? refusal : nullptr);
}

std::optional<std::vector<CategoryShare>> SharesFromBytes(std::string_view codeFile,
                                                          std::string_view ledger,
                                                          std::optional<LineRefusal>* refusal) {
  return SharesOfLines(
      codeFile, [ledger](auto&& visit) { return ForEachLedgerLineOfBytes(ledger, visit); },
      refusal);
}

}  // namespace velmora
