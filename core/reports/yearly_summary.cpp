#include "core/reports/yearly_summary.h"

#include <cstdio>
#include <system_error>

#include "core/files/line_file.h"
#include "core/files/mapped_file.h"
#include "core/reports/ledger_form.h"

namespace velmora {
namespace {

std::vector<std::u16string> Names(const std::vector<SummaryRow>& rows) {
  std::vector<std::u16string> names;
  names.reserve(rows.size());
  for (const SummaryRow& row : rows) names.push_back(row.name);
  return names;
}

std::vector<int32_t> Sums(const std::vector<SummaryRow>& rows) {
  std::vector<int32_t> sums;
  sums.reserve(rows.size());
  for (const SummaryRow& row : rows) sums.push_back(row.sum);
  return sums;
}

// The rows every month lists: the monthly summary of an empty ledger.
void SetRows(YearlySummary& summary, std::string_view codeFile) {
  const MonthlySummary rows = SummarizeBytes(codeFile, {});
  summary.incomeNames = Names(rows.incomeRows);
  summary.expenditureNames = Names(rows.expenditureRows);
  summary.incomeYear.assign(summary.incomeNames.size(), 0);
  summary.expenditureYear.assign(summary.expenditureNames.size(), 0);
}

// Takes the monthly summary of month m's file into its column and the year's figures. A
// summary that stops before its rows are set leaves the month unreadable, never empty.
void AddMonth(YearlySummary& summary, int month, std::filesystem::path file,
              const MonthlySummary& monthly, std::string_view bytes) {
  YearlyMonth& column = summary.months[static_cast<size_t>(month - 1)];
  column.file = std::move(file);
  const bool rowsSet = monthly.stage == MonthlySummary::Stage::Complete ||
                       monthly.stage == MonthlySummary::Stage::DifferenceFailed;
  // The code file could change between two months; a month of other rows cannot be added.
  if (!rowsSet || monthly.incomeRows.size() != summary.incomeNames.size() ||
      monthly.expenditureRows.size() != summary.expenditureNames.size()) {
    column.status = MonthStatus::Unreadable;
    return;
  }
  column.status = MonthStatus::Read;
  column.malformedLines = CountMalformedLines(bytes);
  column.incomeSums = Sums(monthly.incomeRows);
  column.expenditureSums = Sums(monthly.expenditureRows);
  column.incomeTotal = monthly.incomeTotal;
  column.expenditureTotal = monthly.expenditureTotal;
  if (monthly.stage == MonthlySummary::Stage::Complete) column.difference = monthly.difference;

  for (size_t k = 0; k < column.incomeSums.size(); ++k) {
    summary.incomeYear[k] += column.incomeSums[k];
  }
  for (size_t k = 0; k < column.expenditureSums.size(); ++k) {
    summary.expenditureYear[k] += column.expenditureSums[k];
  }
  summary.incomeTotal += column.incomeTotal;
  summary.expenditureTotal += column.expenditureTotal;
  summary.difference = summary.incomeTotal - summary.expenditureTotal;
  ++summary.monthsRead;
}

bool FileExists(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::exists(file, ignored);
}

}  // namespace

std::vector<std::filesystem::path> YearlySummary::UnreadableFiles() const {
  std::vector<std::filesystem::path> files;
  for (const YearlyMonth& month : months) {
    if (month.status == MonthStatus::Unreadable) files.push_back(month.file);
  }
  return files;
}

std::vector<const YearlyMonth*> YearlySummary::MonthsWithMalformedLines() const {
  std::vector<const YearlyMonth*> found;
  for (const YearlyMonth& month : months) {
    if (month.status == MonthStatus::Read && month.malformedLines > 0) found.push_back(&month);
  }
  return found;
}

std::filesystem::path MonthFile(const std::filesystem::path& folder, int year, int month) {
  char name[32];
  std::snprintf(name, sizeof name, "%04d%02d.vlm", year, month);
  return folder / name;
}

int64_t MonthlyAverage(int64_t yearFigure, int monthsRead) {
  if (monthsRead <= 0) return 0;
  const int64_t half = monthsRead / 2;
  // Twelve months of 32-bit figures are far from the 64-bit range, so the rounding offset
  // cannot overflow.
  return yearFigure >= 0 ? (yearFigure + half) / monthsRead : (yearFigure - half) / monthsRead;
}

YearReader::YearReader(std::filesystem::path codeFile, std::filesystem::path folder, int year)
    : codeFile_(std::move(codeFile)), folder_(std::move(folder)) {
  summary_.year = year;
  if (!FileExists(codeFile_)) {
    summary_.codeFileMissing = true;
    return;
  }
  if (const std::optional<std::string> codes = ReadWholeFile(codeFile_)) SetRows(summary_, *codes);
}

bool YearReader::ReadNextMonth() {
  if (monthsDone_ == kMonthsInYear) return false;
  const int month = ++monthsDone_;
  std::filesystem::path file = MonthFile(folder_, summary_.year, month);
  if (!FileExists(file)) return true;
  if (summary_.codeFileMissing) {
    // The monthly summary shows nothing of a file without the code file.
    YearlyMonth& column = summary_.months[static_cast<size_t>(month - 1)];
    column.status = MonthStatus::Unreadable;
    column.file = std::move(file);
    return true;
  }
  const MonthlySummary monthly = Summarize(codeFile_, file);
  // The summary has read the file; the second look for malformed lines finds it cached.
  const std::optional<MappedFile> bytes = MappedFile::Open(file);
  AddMonth(summary_, month, std::move(file), monthly, bytes ? bytes->bytes() : "");
  return true;
}

YearlySummary SummarizeYear(const std::filesystem::path& codeFile,
                            const std::filesystem::path& folder, int year,
                            const YearProgress& progress) {
  YearReader reader(codeFile, folder, year);
  while (reader.ReadNextMonth()) {
    if (progress) progress(reader.MonthsDone());
  }
  return reader.Summary();
}

YearlySummary SummarizeYearBytes(std::string_view codeFile,
                                 const std::array<std::optional<std::string_view>, 12>& months,
                                 int year) {
  YearlySummary summary;
  summary.year = year;
  SetRows(summary, codeFile);
  for (int month = 1; month <= kMonthsInYear; ++month) {
    const std::optional<std::string_view>& ledger = months[static_cast<size_t>(month - 1)];
    if (!ledger) continue;
    AddMonth(summary, month, MonthFile({}, year, month), SummarizeBytes(codeFile, *ledger),
             *ledger);
  }
  return summary;
}

}  // namespace velmora
