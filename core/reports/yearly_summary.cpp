#include "core/reports/yearly_summary.h"

#include <algorithm>
#include <system_error>

#include "core/files/line_file.h"
#include "core/files/small_file.h"
#include "core/folder/ledger_folder.h"
#include "core/reports/ledger_form.h"
#include "core/reports/ledger_span.h"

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
              const MonthlySummary& monthly, int malformedLines) {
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
  column.malformedLines = malformedLines;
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

// One month's file as read, before it joins the year.
struct SummarizedMonth {
  MonthStatus status = MonthStatus::NoFile;
  MonthlySummary monthly;
  int malformedLines = 0;
};

// The month summarised as the monthly summary reads it, and its lines not of the ledger form
// counted in the same reading.
SummarizedMonth SummarizeMonth(const std::optional<std::string>& codes, const LedgerFolder& folder,
                               LedgerMonth month, const std::stop_token& stop) {
  SummarizedMonth read;
  MonthRead status = MonthRead::NoFile;
  const auto readBlocks = [&](const std::function<bool(std::string_view)>& visit) {
    status = folder.Read(month, [&](std::string_view block) {
      read.malformedLines += CountMalformedLines(block);
      return !stop.stop_requested() && visit(block);
    });
    return status == MonthRead::Read;
  };
  if (codes) {
    read.monthly = SummarizeBlocks(*codes, readBlocks);
  } else {
    // The monthly summary shows nothing of a file without the code file; its first block only
    // tells a month that is there from one that is not.
    status = folder.Read(month, [](std::string_view) { return false; });
  }
  if (status == MonthRead::NoFile) return read;
  read.status = codes && read.monthly.stage != MonthlySummary::Stage::Failed
                    ? MonthStatus::Read
                    : MonthStatus::Unreadable;
  return read;
}

// The month's period for closing day `closingDay`, read as the monthly reports read it, with
// its lines not of the ledger form counted in the same reading. The month has no file when
// neither file of its period is there; without its own it is the days of the month before's.
SummarizedMonth SummarizePeriod(const std::optional<std::string>& codes, const LedgerFolder& folder,
                                LedgerMonth month, int closingDay, const std::stop_token& stop) {
  SummarizedMonth read;
  const LedgerSpan span =
      LedgerSpan::OfLedger(folder.FileOf(month), closingDay, LedgerSpan::OwnFile::MayBeMissing);
  const bool anyFile = std::ranges::any_of(span.Parts(), [](const LedgerSpan::Part& part) {
    std::error_code ignored;
    return std::filesystem::exists(part.file, ignored);
  });
  if (!anyFile) return read;
  read.status = MonthStatus::Unreadable;
  if (!codes) return read;
  read.monthly = SummarizeSpan(*codes, span, [&](const LedgerLine& line) {
    if (IsMalformedLine(line)) ++read.malformedLines;
    return !stop.stop_requested();
  });
  if (read.monthly.stage != MonthlySummary::Stage::Failed) read.status = MonthStatus::Read;
  return read;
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

int64_t MonthlyAverage(int64_t yearFigure, int monthsRead) {
  if (monthsRead <= 0) return 0;
  const int64_t half = monthsRead / 2;
  // Twelve months of 32-bit figures are far from the 64-bit range, so the rounding offset
  // cannot overflow.
  return yearFigure >= 0 ? (yearFigure + half) / monthsRead : (yearFigure - half) / monthsRead;
}

YearlySummary SummarizeYear(const std::filesystem::path& codeFile,
                            const std::filesystem::path& folder, int year,
                            const YearProgress& progress, std::stop_token stop, int closingDay) {
  YearlySummary summary;
  summary.year = year;
  summary.closingDay = ValidClosingDay(closingDay);
  SmallFile codeFileRead = ReadSmallFile(codeFile);
  summary.codeFileMissing = codeFileRead.state == SmallFileState::Missing;
  std::optional<std::string> codes;
  if (codeFileRead.state == SmallFileState::Read) codes = std::move(codeFileRead.bytes);
  if (codes) SetRows(summary, *codes);
  const LedgerFolder months(folder);
  for (int month = 1; month <= kMonthsInYear && !stop.stop_requested(); ++month) {
    const LedgerMonth ledger{year, month};
    const SummarizedMonth read =
        summary.closingDay == kClosingMonthEnd
            ? SummarizeMonth(codes, months, ledger, stop)
            : SummarizePeriod(codes, months, ledger, summary.closingDay, stop);
    YearlyMonth& column = summary.months[static_cast<size_t>(month - 1)];
    if (read.status == MonthStatus::Read) {
      AddMonth(summary, month, months.FileOf(ledger), read.monthly, read.malformedLines);
    } else {
      column.status = read.status;
      if (read.status == MonthStatus::Unreadable) column.file = months.FileOf(ledger);
    }
    if (progress) progress(month);
  }
  return summary;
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
    AddMonth(summary, month, LedgerMonth{year, month}.FileName(), SummarizeBytes(codeFile, *ledger),
             CountMalformedLines(*ledger));
  }
  return summary;
}

}  // namespace velmora
