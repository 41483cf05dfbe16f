// The yearly summary, its table and its chart on any bytes as the category code file and up
// to twelve months: no crash, and figures that agree with each other. The first byte tells how
// many of the following bytes form the code file; the rest holds the months, separated by NUL
// bytes, a month of the single byte 0x7F standing for a month without a file.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/reports/yearly_chart.h"
#include "core/reports/yearly_summary.h"
#include "core/reports/yearly_table.h"

using velmora::MonthStatus;
using velmora::YearlySummary;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t split = data[0] < input.size() ? data[0] : input.size();
  const std::string_view codeFile = input.substr(0, split);
  std::string_view rest = input.substr(split);

  std::array<std::optional<std::string_view>, 12> months;
  for (size_t m = 0; m < months.size() && !rest.empty(); ++m) {
    const size_t end = rest.find('\0');
    const std::string_view month = rest.substr(0, end);
    if (month != "\x7F") months[m] = month;
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }

  const YearlySummary year = velmora::SummarizeYearBytes(codeFile, months, 2002);
  int64_t income = 0;
  int64_t expenditure = 0;
  int read = 0;
  for (size_t m = 0; m < months.size(); ++m) {
    const velmora::YearlyMonth& month = year.months[m];
    if (!months[m] && month.status != MonthStatus::NoFile) __builtin_trap();
    if (month.status != MonthStatus::Read) continue;
    if (month.incomeSums.size() != year.incomeNames.size()) __builtin_trap();
    if (month.expenditureSums.size() != year.expenditureNames.size()) __builtin_trap();
    income += month.incomeTotal;
    expenditure += month.expenditureTotal;
    ++read;
  }
  if (read != year.monthsRead || income != year.incomeTotal ||
      expenditure != year.expenditureTotal || year.difference != income - expenditure) {
    __builtin_trap();
  }

  const velmora::YearlyTable table = velmora::BuildYearlyTable(year, 1000);
  if (table.rows.size() != year.incomeNames.size() + year.expenditureNames.size() + 4) {
    __builtin_trap();
  }
  velmora::YearlyCsv(table);

  for (const velmora::ChartOp& op : velmora::DrawYearlyChart(year, 640, 240)) {
    for (const double v : {op.x1, op.y1, op.x2, op.y2}) {
      if (!std::isfinite(v) || v < -1 || v > 641) __builtin_trap();
    }
  }
  return 0;
}
