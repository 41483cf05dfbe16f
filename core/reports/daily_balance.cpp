#include "core/reports/daily_balance.h"

#include "core/files/line_file.h"
#include "core/files/mapped_file.h"
#include "core/reports/char_prefix.h"
#include "core/reports/ledger_line.h"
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

std::optional<DailySums> ReadDailySums(const std::filesystem::path& ledgerFile) {
  const std::optional<MappedFile> ledger = MappedFile::Open(ledgerFile);
  if (!ledger) return std::nullopt;
  return DailySumsFromBytes(ledger->bytes());
}

std::optional<DailySums> DailySumsFromBytes(std::string_view ledger) {
  DailySums sums;
  bool firstLine = true;
  bool failed = false;
  ForEachLine(ledger, [&](std::string_view bytes) {
    if (failed) return;
    const LedgerLine line(bytes);
    const CharPrefix date(bytes, 10);
    if (firstLine) {
      firstLine = false;
      const std::optional<int64_t> year = ReadPositionalNumber(date.Mid(1, 4));
      const std::optional<int64_t> month = ReadPositionalNumber(date.Mid(6, 2));
      if (!year || !month) {
        failed = true;
        return;
      }
      // Four characters and two hold no number beyond the 16-bit range.
      sums.daysInMonth = DaysInMonth(static_cast<int16_t>(*year), static_cast<int16_t>(*month));
    }
    const std::optional<int64_t> day = ReadPositionalNumber(date.Mid(9, 2));
    const std::optional<bool> income = IsIncomeKind(CharPrefix(line.AfterFirstComma(), 1).Text());
    const std::optional<int32_t> amount = ReadLineAmount(line.AmountText());
    if (!day || *day < 0 || *day >= static_cast<int64_t>(sums.byDay.size()) || !income || !amount) {
      failed = true;
      return;
    }
    const int64_t change = *income ? int64_t{*amount} : -int64_t{*amount};
    failed = !AddWithinRange(sums.byDay[static_cast<size_t>(*day)], change);
  });
  if (firstLine || failed) return std::nullopt;
  return sums;
}

std::vector<int32_t> RunningBalances(const DailySums& sums) {
  std::vector<int32_t> balances;
  int32_t balance = 0;
  for (int day = 1; day <= sums.daysInMonth && day < static_cast<int>(sums.byDay.size()); ++day) {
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
