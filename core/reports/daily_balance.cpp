#include "core/reports/daily_balance.h"

#include "core/encoding/char_prefix.h"
#include "core/reports/checked_sum.h"
#include "core/reports/ledger_file_lines.h"
#include "core/reports/ledger_span_lines.h"
#include "core/reports/report_numbers.h"
#include "core/text/ascii_text.h"

namespace velmora {
int DaysInMonth(int16_t year, int16_t month) {
  if (month == 2) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
  }
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

namespace {

// The kind: the first character of the code, nearly always a digit byte.
Kind ReadKind(std::string_view code) {
  if (!code.empty() && code[0] >= '0' && code[0] <= '9') {
    return code[0] == '0' ? Kind::Income : Kind::Expenditure;
  }
  return KindOf(CharPrefix(code, 1).Text());
}

// The day sums of the lines that `forEachLine` hands to a visitor, which returns false once
// the sums have failed: the rest of the file cannot change that. `forEachLine` returns false
// when the ledger could not be read whole.
template <typename ForEachLine>
std::optional<DailySums> DailySumsOfLines(ForEachLine&& forEachLine,
                                          std::optional<LineRefusal>* refusal) {
  DailySums sums;
  bool firstLine = true;
  bool failed = false;
  int64_t lineNumber = 0;
  const auto refuse = [&](LineProblem problem) {
    if (refusal) *refusal = LineRefusal{lineNumber, problem};
    failed = true;
    return false;
  };
  const bool read = forEachLine([&](const LedgerLine& line) {
    ++lineNumber;
    if (firstLine) {
      firstLine = false;
      const CharPrefix date(line.Bytes(), 10);
      const int64_t year = ReadPositionalNumber(date.Mid(1, 4));
      const int64_t month = ReadPositionalNumber(date.Mid(6, 2));
      if (year == kNoNumber || month == kNoNumber) return refuse(LineProblem::Date);
      // Four characters and two hold no number beyond the 16-bit range.
      sums.daysInMonth = DaysInMonth(static_cast<int16_t>(year), static_cast<int16_t>(month));
    }
    const int64_t day = ReadLineDay(line.Bytes());
    const Kind kind = ReadKind(line.AfterFirstComma());
    const int64_t amount = ReadLineAmount(line);
    // kNoNumber is below every day.
    if (day < 0 || day >= static_cast<int64_t>(sums.byDay.size())) return refuse(LineProblem::Date);
    if (kind == Kind::NoNumber) return refuse(LineProblem::Code);
    if (amount == kNoNumber) return refuse(LineProblem::Amount);
    const bool earned = kind == Kind::Income;
    const int64_t change = AmountIf(earned, amount) - AmountIf(!earned, amount);
    if (!AddWithinRange(sums.byDay[static_cast<size_t>(day)], change)) {
      return refuse(LineProblem::SumOutOfRange);
    }
    return true;
  });
  if (!read || firstLine || failed) return std::nullopt;
  return sums;
}

}  // namespace

std::vector<int> DailySums::Days() const {
  std::vector<int> days;
  for (int day = firstDay; firstDay > 1 && day <= daysBefore; ++day) days.push_back(day);
  for (int day = 1; day <= daysInMonth && day < static_cast<int>(byDay.size()); ++day) {
    days.push_back(day);
  }
  return days;
}

std::optional<DailySums> ReadDailySums(const LedgerSpan& ledger,
                                       std::optional<LineRefusal>* refusal) {
  std::optional<DailySums> sums =
      DailySumsOfLines([&ledger](auto&& visit) { return ForEachLedgerLineOfSpan(ledger, visit); },
                       ledger.Whole() ? refusal : nullptr);
  // A period's days come from its calendar, not from the month of its first line.
  if (const std::optional<MonthPeriod>& period = ledger.Period(); sums && period) {
    sums->daysInMonth = period->last.day;
    if (period->first.month != period->month.month) {
      sums->firstDay = period->first.day;
      sums->daysBefore = DaysInMonth(static_cast<int16_t>(period->first.year),
                                     static_cast<int16_t>(period->first.month));
    }
  }
  return sums;
}

std::optional<DailySums> DailySumsFromBytes(std::string_view ledger,
                                            std::optional<LineRefusal>* refusal) {
  return DailySumsOfLines(
      [ledger](auto&& visit) { return ForEachLedgerLineOfBytes(ledger, visit); }, refusal);
}

std::vector<int32_t> RunningBalances(const DailySums& sums, int64_t start) {
  std::vector<int32_t> balances;
  int32_t balance = 0;
  if (!AddWithinRange(balance, start)) return balances;
  for (const int day : sums.Days()) {
    if (!AddWithinRange(balance, sums.byDay[static_cast<size_t>(day)])) break;
    balances.push_back(balance);
  }
  return balances;
}

std::u16string FormatChartLabel(int64_t value) {
  // The decimal text carries the minus sign itself; other values get a blank in its place.
  std::u16string label = value < 0 ? u"" : u" ";
  label += DecimalText(value);
  label += u' ';
  return label;
}

}  // namespace velmora
